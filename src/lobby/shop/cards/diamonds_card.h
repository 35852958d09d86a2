#pragma once

#include "lobby/shop/cards/pack_card.h"
#include "lobby/shop/widgets/clock_wait.h"

namespace Quorvel::Casino {

class CountdownView;

/// A pack of diamonds or, as card 0, the free diamond. Neither works before the network clock does.
class DiamondsCard : public PackCard {
public:
    /// Where the flight starts.
    WIRED(Object, m_iconDiamond);
    // Card 0 only
    Ref<Button> m_btnFreeClaim;
    Ref<CountdownView> m_nextClaimInfo;
    /// The button's local height while the card waits.
    float m_btnFreeClaimPos = 0;

    explicit DiamondsCard(int id) : PackCard(id, false) {}

    void Init();
    void OnClickBuy() override;
    void OnClickClaim();
    /// Starts the wait for the next free diamond.
    void SetNextClaimCountdown(int days, int hours, int minutes, int seconds);

private:
    void Update() override;
    bool Buy() override;
    void Pay() override;

    void CheckFreeDiamond();
    void AfterClaim();
    void Set(float seconds);

    ShopUi::ClockWait m_clockWait;
    float m_readyY = 0;
};

} // namespace Quorvel::Casino
