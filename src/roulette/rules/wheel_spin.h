#pragma once

#include "roulette/rules/ball_drop.h"
#include "roulette/rules/number_rules.h"

#include <optional>

namespace Quorvel::Casino::Roulette {

/// One spin of wheel and ball, as a step function of frame time and random draws. Nothing is drawn in advance but
/// the time at full speed: the winner is the first pocket under the settled ball that the number rules accept.
class WheelSpin {
public:
    struct Setup {
        bool american = false;
        bool clockwise = false;
        bool quickSpin = false;
        /// The tutorial's spin: the first red pocket wins.
        bool redOnly = false;
        float wheelDegrees = 0;
        float wheelScale = 1;
        std::vector<int> history = {};
    };

    /// What happened in one frame.
    struct Events {
        BallDrop::Impact impact = BallDrop::Impact::None;
        bool numberPicked = false;
        bool showNumber = false;
        bool ended = false;
    };

    WheelSpin(Setup setup, Random& random);

    Events Step(float seconds, Random& random);

    /// Halves the wait, or skips it once it is well under way, and brakes the ball harder.
    void Hurry();
    void SetQuickSpin(bool active) { m_setup.quickSpin = active; }
    /// The number has been shown: the spin ends with the next step.
    void EndShowing() { m_showingEnded = true; }

    float WheelDegrees() const { return m_setup.wheelDegrees; }
    /// In radians, counter-clockwise from straight above the centre.
    float BallAngle() const;
    float BallRadius() const { return m_drop.Radius(); }
    bool IsBallRolling() const { return m_drop.IsRolling(); }
    /// From 1 at full speed down to 0.
    float BallSpeedShare() const;
    std::optional<int> WinningNumber() const;

private:
    enum class RouletteSpinState { StateMaxSpeeds, StateBallSlowsDown, StateBeforeWinDialog, StateMinSpeeds };

    void AdvanceState(float milliseconds, float frameRate, Events& events);
    void SlowBall(float frameRate);
    void TurnWheel(float frameRate);
    void TurnBall(float radians);
    void PickPocket(float frameRate);
    bool Accepts(int number);
    float WheelRadians() const;
    bool IsHurried() const { return m_manuallyStopped || m_setup.quickSpin; }

    Setup m_setup;
    BallDrop m_drop;
    NumberRules m_rules;
    RouletteSpinState m_state = RouletteSpinState::StateMaxSpeeds;
    float m_rotationTime; // Milliseconds left in the current state.
    float m_skipBelow;    // With less than this left at full speed, a hurry skips the rest.
    float m_ballSpeed;
    float m_ballAngle = 0;
    std::optional<int> m_pocket;
    bool m_manuallyStopped = false;
    bool m_showingEnded = false;
};

} // namespace Quorvel::Casino::Roulette
