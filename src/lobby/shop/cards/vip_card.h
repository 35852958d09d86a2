#pragma once

#include "core/widgets/game_countdown.h"
#include "engine/ui/button.h"
#include "lobby/shop/rules/countdown.h"
#include "lobby/shop/widgets/clock_wait.h"
#include "lobby/shop/widgets/fades.h"

namespace Quorvel {
class Label;
}

namespace Quorvel::Casino {

class CountBadge;
class CountdownView;
class Shop;
class TopBar;

/// Pays chips at regular times: card 0 for ever and for free, the others for the days that were bought.
class VipCard : public Component {
public:
    WIRED(Shop, m_shop);
    WIRED(TopBar, m_topBar);
    WIRED(Button, m_btnBuy);
    WIRED(Button, m_btnClaim);
    WIRED(Button, m_btnFreeClaim);
    WIRED(CountdownView, m_nextClaimInfo);
    /// What is left of the period: days, hours, minutes and seconds.
    WIRED(Object, m_countdown);
    std::array<Ref<Label>, 4> m_countdownValues;
    WIRED(Object, m_infoDays);
    WIRED(Object, m_infoDaysActivated);
    WIRED(Object, m_shadow);
    WIRED(Object, m_glow);
    /// Where the flight starts.
    WIRED(Object, m_iconChip);
    WIRED(CountBadge, m_notification);
    /// The local height of a claim button that is ready, and of one that waits.
    float m_claimLocalPosY1 = 0;
    float m_claimLocalPosY2 = 0;

    explicit VipCard(int id) : m_id(id) {}

    int Id() const { return m_id; }
    void Init();
    void OnClickBuy();
    void OnClickClaim();
    /// Starts a full period, also on a card that is running.
    void AfterBuyComplete();
    /// The card as a gift, if `value` is above 0.
    void AddNotification(int value);
    void SetShadow(bool active) { ShopUi::Fade(*m_shadow, active); }
    void HideNotification();

private:
    void Update() override;

    void CheckVipCards();
    void EndPeriod();
    void AfterClaim();
    void OnNextClaimReady();
    void SetTopBarBadge(bool shown);
    void SetCountdownValues();
    void Set(float seconds = ShopUi::FADE_SECONDS);
    /// Chooses between the buy button and the two claim buttons.
    void SetFreeClaim(float seconds = ShopUi::FADE_SECONDS);
    void SetNotification();

    const int m_id;
    bool m_bought = false;
    /// A claim is ready.
    bool m_active = false;
    GameCountdown m_activeCardCountdown;
    ShopUi::ClockWait m_clockWait;
};

} // namespace Quorvel::Casino
