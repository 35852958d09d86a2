#pragma once

#include "engine/ui/button.h"
#include "lobby/shop/widgets/clock_wait.h"

namespace Quorvel {
class Label;
}

namespace Quorvel::Casino {

class CountBadge;
class CountdownView;
class HappySlotScript;
class Shop;
class ShopController;

/// One free spin a day. Every symbol pays, except the crazy deal, which puts a bundle on sale.
class HappySlotCard : public Component {
public:
    WIRED(Shop, m_shop);
    WIRED(ShopController, m_shopController);
    WIRED(HappySlotScript, m_reel);
    /// The lights of the card and of the window, on while a spin is ready.
    WIRED(Object, m_bgActive);
    WIRED(Object, m_contentBgActive);
    /// The two signs that unfold over a result.
    WIRED(Object, m_contentLabel);
    WIRED(Label, m_contentLabelValue);
    WIRED(Object, m_contentLabelCrazyDeal);
    WIRED(Button, m_btnClaim);
    WIRED(Button, m_btnBuy);
    WIRED(Label, m_btnBuyValue);
    /// What dims on each button once it has been pressed.
    WIRED(Object, m_btnClaimContent);
    WIRED(Object, m_btnBuyContent);
    WIRED(CountdownView, m_nextRewardInfo);
    WIRED(CountBadge, m_notification);
    /// Raised at the press that starts a spin.
    Signal<> onSpin;

    void Init();
    void OnClickClaim();
    void EndHappySlot(int rewardId);
    void OnClickBuyCrazyDeal();
    void ClaimCrazyDeal();
    /// Puts the deal on offer again.
    void CrazyDealPurchaseFailed();

private:
    void Update() override;

    void CheckHappySlot();
    void OnCountdownEnded();
    Routine PayCoroutine(int rewardId);
    void Pay(int type, int value, bool royal);
    void ShowCrazyDealBtnBuy();
    void AfterHappySlot();
    void SetBtnsInteractable();

    /// Folds the signs away, then `Set2`.
    void Set();
    void Set2(float seconds);
    void SetNotification();

    bool m_active = false;
    bool m_claimed = false;
    bool m_crazyDeal = false;
    ShopUi::ClockWait m_clockWait;
};

} // namespace Quorvel::Casino
