#pragma once

#include "engine/ui/button.h"

namespace Quorvel {
class Label;
}

namespace Quorvel::Casino {

class Shop;

/// A pack of chips or diamonds for sale. Card 0 of a row is a gift instead, which the row's own class looks after.
class PackCard : public Component {
public:
    WIRED(Shop, m_shop);
    /// Card 0 has no buy button.
    Ref<Button> m_btnBuy;
    Ref<Label> m_btnBuyValue;
    Ref<Label> m_rewardValue;

    int Id() const { return m_id; }
    virtual void OnClickBuy();
    /// Pays the pack.
    void AfterBuyComplete();

protected:
    PackCard(int id, bool active) : m_id(id), m_active(active) {}

    void InitPack(float price);
    /// Gives the lobby and the shop back to the player.
    void EndGrant();

    const int m_id;
    /// It can be bought or claimed now.
    bool m_active;

private:
    /// False if the shop refuses.
    virtual bool Buy() = 0;
    virtual void Pay() = 0;

    void AfterBuy();
};

} // namespace Quorvel::Casino
