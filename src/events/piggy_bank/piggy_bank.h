#pragma once

#include "events/panel/event_panel.h"

namespace Quorvel::Casino {

/// The piggy bank's panel: the whole balance, paid out at one break.
class PiggyBank : public EventPanel {
public:
    static constexpr std::int64_t START_BALANCE = 1'000'000;

    WIRED(Button, m_btnBreak);
    WIRED(Label, m_reward);
    WIRED(Object, m_rewardChipIcon);
    /// The line over the bank: full, or empty once broken.
    Ref<Label> m_info;
    /// The whole bank and the broken one.
    Ref<Object> m_whole, m_broken;

    PiggyBank() : EventPanel(TopBar::TopBarItem::PiggyBank) {}

    void Init() override;
    void Show() override;
    void Break();

private:
    void Start() override;
    void Check() override { WaitForClock(); }
    void SetRewardText() { RestartRoutine(&PiggyBank::SetRewardTextCoroutine); }
    Routine SetRewardTextCoroutine();
    void SetLook();

    bool m_claimed = false;
    std::int64_t m_piggyBankValue = 0;
};

} // namespace Quorvel::Casino
