#pragma once

#include "lobby/shop/widgets/fades.h"

namespace Quorvel {
class Button;
}

namespace Quorvel::Casino {

class CountBadge;
class Shop;

/// Leads to the challenges, the tickets or the wheels, and shows how much is waiting there.
class DailyDealCard : public Component {
public:
    enum class Type { Challenges, Tickets, Wheels };

    WIRED(Shop, m_shop);
    WIRED(Button, m_btnOpen);
    /// The card's highlight.
    WIRED(Object, m_bgActive);
    WIRED(CountBadge, m_notification);
    /// The plate of the open button, which the `FreeTurnKeeper` switches: `m_btnLook.Show(active, instant)`.
    ShopButtonLook m_btnLook;

    explicit DailyDealCard(Type type) : m_type(type), m_activeParts(type == Type::Challenges ? 1 : 2) {}

    void Init();
    /// With nothing in them the highlight goes off. Only `AddActiveParts` turns it on again.
    void SetActiveParts(std::vector<int> activeParts);
    void AddActiveParts(int id, int value);
    void SetBtnOpenInteractable(bool active);

private:
    void OnClickOpen();
    int Count() const;
    void Set(float seconds = ShopUi::FADE_SECONDS);

    Type m_type;
    std::vector<int> m_activeParts;
    bool m_active = true;
};

} // namespace Quorvel::Casino
