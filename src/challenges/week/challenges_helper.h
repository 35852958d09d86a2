#pragma once

#include "core/services/challenge_hooks.h"
#include "core/widgets/game_countdown.h"
#include "engine/scene/component.h"

namespace Quorvel::Casino {

/// The week of challenges, on the lobby's object: it starts a week once the network clock can be used, ends it after
/// seven days and starts the next, and advances the open challenges by what the games and the shop report.
class ChallengesHelper : public Component {
public:
    /// Seconds left in the running week; 0 while none runs.
    /// Until the week's end, in the game's time.
    GameCountdown m_countdown;
    bool m_waitingForInternetConnection = false;
    float m_internetConnectionDelayCounter = 0;

    /// A week began or ended, or a report moved a challenge on.
    Signal<> onChanged;

    /// The lobby's, if it has one.
    static ChallengesHelper* Current();

    /// Starts, goes on with or ends the week by the network clock, or waits for it.
    void CheckChallenges();
    void UpdateInternetConnection();
    void AddCompletedChallengePart(int id);
    void AddValueToChallenge(int id, std::int64_t value);

private:
    void Start() override;
    void Update() override;

    void OnReport(const ChallengeHooks::Report& report);
    void AfterChange(bool completed);
    void SetChallengesNotifications();
};

} // namespace Quorvel::Casino
