#pragma once

#include "core/effects/flight.h"
#include "core/widgets/game_countdown.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "lobby/top_bar/top_bar.h"

namespace Quorvel {
class Button;
class Label;
} // namespace Quorvel

namespace Quorvel::Casino {

class FacedButton;
class ShopController;

/// What the six panels of the top bar share: the wait for the clock, opening out of the top bar's button and
/// shrinking back into it, the countdown with its clock, the badge, the claim button's look and the flying icons.
class EventPanel : public Component {
public:
    enum class RewardType { General, VipCard, PiggyBank, Ticket, Emoji };

    WIRED(TopBar, m_topBar);
    WIRED(ShopController, m_shopController);
    /// The panel's own canvas, active while the panel is open.
    WIRED(Object, m_main);
    /// The body that grows out of the button.
    WIRED(Object, m_content);
    WIRED(Button, m_btnClose);
    WIRED(Button, m_shadow);
    Ref<Label> m_time;
    Ref<Object> m_clock;
    // The flying icons
    Ref<Object> m_prefabReward;
    Ref<Object> m_vipCardIcon;
    Ref<Object> m_piggyBankIcon;
    std::array<Sprite, 2> m_imageWheel{"item/lucky_wheel", "item/royal_wheel"};
    std::array<Sprite, 2> m_imageTicket{"item/lucky_ticket", "item/royal_ticket"};
    Sprite m_imagePiggyBank = "item/piggy_bank";
    Sprite m_imageDiamondVIPcard = "item/vip_6";

    explicit EventPanel(TopBar::TopBarItem item) : m_item(item) {}

    virtual void Init() = 0;
    virtual void Show();
    virtual void Hide();
    bool IsOpen() const;
    bool IsActive() const { return m_active; }
    bool IsInteractionsDisabled() const { return m_interactionsDisabled; }

    /// Interactable, with its words and icon at full strength, or not and at half.
    static void SetClaimable(Button& button, bool claimable);

    void ShowWheels(int id, int value, FlightEnd from) {
        ShowRewards(m_imageWheel[id], value, std::move(from), RewardType::General);
    }
    void ShowTickets(int id, int value, FlightEnd from) {
        ShowRewards(m_imageTicket[id], value, std::move(from), RewardType::Ticket);
    }
    void ShowPiggyBank(int value, FlightEnd from) {
        ShowRewards(m_imagePiggyBank, value, std::move(from), RewardType::PiggyBank);
    }
    void ShowVIPcard(int value, FlightEnd from) {
        ShowRewards(m_imageDiamondVIPcard, value, std::move(from), RewardType::VipCard);
    }
    /// Icons that burst from where the reward is seen to come from and fade, or fly to their counter. Rewards are
    /// granted by the caller.
    void ShowRewards(Sprite sprite, int value, FlightEnd from, RewardType kind);

protected:
    void Start() override;
    void Update() override;

    /// The panel's check; it calls `WaitForClock` and stops when the clock cannot be used.
    virtual void Check() = 0;
    virtual void OnCountdownEnded() {}
    /// False when the clock cannot be used yet: the poll will run the check again.
    bool WaitForClock();
    /// Runs the countdown of `m_countdown` into `m_time`; `OnCountdownEnded` when it runs out.
    void RunCountdown(bool daysFlag);
    void RunClockPoll();
    void SetBadge(int count) { m_topBar->SetNotification(m_item, count); }
    void PlaySound(std::string_view clip);

    TopBar::TopBarItem m_item;
    bool m_active = false;
    GameCountdown m_countdown;
    bool m_interactionsDisabled = false;
    bool m_waitingForInternetConnection = false;
    float m_internetConnectionDelayCounter = 0;

private:
    /// The back key closes an open panel, as it would a dialog.
    void LateUpdate() override;
    Routine ShowRewardsCoroutine(Sprite sprite, int value, FlightEnd from, RewardType kind);
};

} // namespace Quorvel::Casino
