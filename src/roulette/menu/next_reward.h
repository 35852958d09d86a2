#pragma once

#include "core/widgets/game_countdown.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace Quorvel {
class Label;
} // namespace Quorvel
namespace Quorvel::Casino {
class ClockAnimation;
namespace Roulette {
class RouletteController;
} // namespace Roulette
} // namespace Quorvel::Casino

namespace Quorvel::Casino::Roulette {

/// The free chips that come every minute: the way back into play for a player who has run out.
class NextReward : public Component {
public:
    struct Display {
        Ref<Object> root;
        Ref<Label> value;
        Ref<ClockAnimation> dial;
    };

    WIRED(RouletteController, game);
    /// The countdown in the top bar, and the one that takes its place in the menu while the player is out of chips.
    Display small, large;
    Signal<> onPaid;

    /// Shows the countdown, which starts a second later and then runs in the game's time for as long as this is
    /// enabled.
    void EnableNextRewardCountdown();
    void ShowForBalance();

private:
    void Start() override;
    void Update() override;
    /// While the table is put away for the lobby the countdown waits, so that time does not count.
    void OnDisable() override { m_step.Reset(); }

    void SetNextReward();
    void Pay();

    bool m_shown = false;
    bool m_running = false;
    /// The countdown runs in the game's time while the table is open, so a sleep at the table counts.
    GameTimeStep m_step;
};

} // namespace Quorvel::Casino::Roulette
