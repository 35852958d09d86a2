#pragma once

#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace Quorvel {
class Particles;
} // namespace Quorvel
namespace Quorvel::Casino {
namespace Roulette {
class LastNumbersScript;
class NumberDisc;
class RouletteController;
} // namespace Roulette
} // namespace Quorvel::Casino

namespace Quorvel::Casino::Roulette {

/// Shows the result of a spin: the number pops up over the wheel and flies to the head of the strip, where it stays
/// as a badge until the bets are settled.
class DialogAnimationScript : public Component {
public:
    // The table's own marker moves in step with the badge.
    static constexpr float SCALE_PUNCH_WINNING_NUMBER = 0.5f;
    static constexpr float DURATION_WINNING_NUMBER_PUNCH = 0.4f;
    static constexpr float DURATION_WINNING_NUMBER_END_2 = 0.25f;

    DialogAnimationScript();

    WIRED(RouletteController, game);
    WIRED(LastNumbersScript, lastNumbers);
    WIRED(NumberDisc, dialogWinningNumber);
    WIRED(Particles, particlesWinningNumber);
    WIRED(Object, rouletteCenter);
    /// The badge, which stands where the strip rests beside the table.
    WIRED(NumberDisc, statisticsWinningNumber);
    /// The win dialog: a shade with a caption.
    WIRED(Object, shadow);
    Ease easeOpen = Ease::OutBack;
    float durationOpen = 0.5f;

    void SetDialogWinningNumber(int number);
    void PunchStatisticsWinningNumberItem();
    void MinimizeStatisticsWinningNumberItem();

    /// A slower way to announce the round than the table's own win panel. Both end by taking the lost chips away.
    void SetDialogWin();
    void SetDialogLose();

private:
    void Awake() override;

    Routine WinningNumberCoroutine(int number);
    Routine FlyToBadgeCoroutine();
    Routine MinimizeCoroutine();
    Routine ResultCoroutine(bool won);
    /// The winning number keeps to the wheel, or to its way to the badge, on a screen of another shape.
    void FollowShape();
    void PlaceFlight();

    enum class NumberAt { Nowhere, Wheel, Flight };
    NumberAt m_numberAt = NumberAt::Nowhere;
    // The flight's start, in the space of the number's parent, and its share done; it ends at the badge, wherever
    // that stands.
    Vec2 m_flightFrom{0, 0};
    float m_flightShare = 0;
};

} // namespace Quorvel::Casino::Roulette
