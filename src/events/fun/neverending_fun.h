#pragma once

#include "events/panel/event_panel.h"

namespace Quorvel::Casino {

class MillionairesFestival;

/// The neverending fun's panel: free chips every few minutes while a cycle runs.
class NeverendingFun : public EventPanel {
public:
    WIRED(Label, m_reward);
    WIRED(Object, m_rewardChipIcon);
    /// Days, hours, minutes and seconds to the next claim.
    std::array<Ref<Label>, 4> m_countdownValues;
    WIRED(Button, m_btnClaim);
    /// Its check runs first, since a cycle comes with each festival.
    Ref<MillionairesFestival> m_festival;

    NeverendingFun() : EventPanel(TopBar::TopBarItem::NeverendingFun) {}

    void Init() override;
    void Claim();
    /// When the top bar shows the festival's button.
    void StartWithMillionairesFestival();

private:
    void Start() override;
    void Update() override;
    void Check() override { CheckNeverendingFun(); }
    void OnCountdownEnded() override;

    void CheckNeverendingFun();
    void Set();
    void SetBtnClaim();
    void SetNotification();
    void SetNextClaimCountdownValues(double seconds);
    void AfterClaim();

    /// Between cycles the check runs again each minute of the game's time, so that the next one starts on time, also
    /// right after a sleep.
    GameCountdown m_recheck;
    int m_group = 6;
    /// The console has been told that the player's group gets no cycle.
    bool m_toldHidden = false;
    bool m_claimed = true;
    GameCountdown m_nextClaimCountdown;
    bool m_disabledNextClaimCountdown = false;
};

} // namespace Quorvel::Casino
