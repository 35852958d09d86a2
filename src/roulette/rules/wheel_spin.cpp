/*
 * Runs a spin frame by frame: a step first moves the timed state on, then turns the wheel, then
 * rolls the ball or looks for its pocket, and last moves the drop on. One countdown serves the
 * states in turn, as time at full speed, settling time and showing time. The winner follows from
 * where ball and wheel stand and from what the rules accept. Waits count in milliseconds, motion
 * in frames.
 */
#include "roulette/rules/wheel_spin.h"

#include "engine/base/math.h"
#include "engine/base/random.h"
#include "roulette/rules/pockets.h"

namespace Quorvel::Casino::Roulette {
namespace {

constexpr float WHEEL_SPEED = 150;
constexpr float ROTATION_STEP_DIVISOR = 50;
constexpr float BALL_SPEED = 100;
constexpr float BALL_ROTATION_STEP = 0.017444f;

constexpr float RETRY_MILLISECONDS = 1000;
constexpr float LONGEST_SHOWING_MILLISECONDS = 4500;

float DrawRotationTime(bool quickSpin, Random& random) {
    return float(quickSpin ? random.Range(650, 950) : random.Range(1500, 2000));
}

// All motion is per frame, so a slow device gets longer waits, larger steps and wider pockets.

float SettlingMilliseconds(float frameRate) {
    if (frameRate <= 5) return 3000;
    if (frameRate <= 10) return 2500;
    if (frameRate <= 20) return 2000;
    return frameRate <= 30 ? 1750 : 1500;
}

// Divides WHEEL_SPEED into degrees per frame: 150 / 50 gives 3 above 40 frames a second, 150 / 10
// gives 15 at 10, and at 5 or fewer the whole 150 is taken at once.
float WheelStepDivisor(float frameRate) {
    if (frameRate <= 5) return 1;
    if (frameRate <= 10) return ROTATION_STEP_DIVISOR / 5;
    if (frameRate <= 20) return ROTATION_STEP_DIVISOR / 2.5f;
    if (frameRate <= 30) return ROTATION_STEP_DIVISOR / 1.666f;
    return frameRate <= 40 ? ROTATION_STEP_DIVISOR / 1.25f : ROTATION_STEP_DIVISOR;
}

// The tolerance is in radians to either side of a pocket's centre. The base is just under half a
// pocket, as π / 38 is about 0.0827 and π / 37 about 0.0849. Up to 30 frames a second neighbours
// overlap, and the earlier in the list is tried first.
float PocketTolerance(float frameRate, bool american) {
    if (frameRate <= 5) return 0.15f;
    if (frameRate <= 10) return 0.1f;
    if (frameRate <= 20) return 0.095f;
    if (frameRate <= 30) return 0.09f;
    const float halfPocket = american ? 0.0826f : 0.0848f;
    return frameRate <= 60 ? halfPocket : halfPocket - 0.01f;
}

} // namespace

// Members are set in the order of their declaration, so the later ones read m_setup and not the
// moved-from parameter. A drawn time of 1700 gives a skip limit of 1200 * 5 / 6 = 1000.
WheelSpin::WheelSpin(Setup setup, Random& random)
    : m_setup(std::move(setup)), m_drop(m_setup.wheelScale),
      m_rotationTime(DrawRotationTime(m_setup.quickSpin, random)), m_skipBelow((m_rotationTime - 500) * 5 / 6),
      m_ballSpeed(BALL_SPEED) {}

WheelSpin::Events WheelSpin::Step(float seconds, Random& random) {
    const float frameRate = 1 / seconds;
    Events events;
    AdvanceState(seconds * 1000, frameRate, events);
    TurnWheel(frameRate);

    // Taken before the drop moves: the frame that brings the ball among the pockets makes the
    // number rules, and the search starts on the next frame with those rules in place.
    const bool amongPockets = m_drop.IsAmongPockets();
    if (!amongPockets) {
        TurnBall(BALL_ROTATION_STEP / 10 * m_ballSpeed);
    } else if (!m_pocket) {
        PickPocket(frameRate);
        events.numberPicked = m_pocket.has_value();
        if (!m_pocket) TurnBall(BALL_ROTATION_STEP);
    }

    events.impact = m_drop.Step(m_state == RouletteSpinState::StateBallSlowsDown);
    if (!amongPockets && m_drop.IsAmongPockets())
        m_rules = NumberRules(m_setup.history, NumberRules::DrawSwitches(m_setup.history, random));
    return events;
}

void WheelSpin::Hurry() {
    if (m_manuallyStopped) return;
    m_manuallyStopped = true;
    if (m_state <= RouletteSpinState::StateBallSlowsDown && m_rotationTime < m_skipBelow) m_rotationTime = 0;
}

float WheelSpin::BallAngle() const {
    return m_pocket ? PocketAngle(*m_pocket, m_setup.american) + WheelRadians() : m_ballAngle;
}

float WheelSpin::BallSpeedShare() const {
    return m_ballSpeed / BALL_SPEED;
}

std::optional<int> WheelSpin::WinningNumber() const {
    if (!m_pocket) return {};
    return Pockets(m_setup.american)[std::size_t(*m_pocket)];
}

void WheelSpin::AdvanceState(float milliseconds, float frameRate, Events& events) {
    using enum RouletteSpinState;
    switch (m_state) {
    case StateMaxSpeeds:
        m_rotationTime -= milliseconds;
        m_state = StateBallSlowsDown;
        break;
    case StateBallSlowsDown:
        if (m_rotationTime > 0)
            m_rotationTime -= IsHurried() ? 2 * milliseconds : milliseconds;
        else
            SlowBall(frameRate);
        break;
    case StateBeforeWinDialog:
        m_rotationTime -= milliseconds;
        // Without a pocket the state stays as it is and asks again after another second, so a
        // number is not announced before there is one.
        if (m_rotationTime > 0) break;
        events.showNumber = m_pocket.has_value();
        m_rotationTime = m_pocket ? LONGEST_SHOWING_MILLISECONDS : RETRY_MILLISECONDS;
        if (m_pocket) m_state = StateMinSpeeds;
        break;
    case StateMinSpeeds:
        m_rotationTime -= milliseconds;
        events.ended = m_rotationTime <= 0 || m_showingEnded;
        break;
    }
}

// Braking from 100 takes 100 frames, or 67 when hurried at 1.5 a frame. The settling time starts
// once the speed has reached 0.
void WheelSpin::SlowBall(float frameRate) {
    m_drop.LeaveTrack();
    m_ballSpeed = std::max(0.f, m_ballSpeed - (IsHurried() ? 1.5f : 1));
    if (m_ballSpeed > 0) return;
    m_rotationTime = SettlingMilliseconds(frameRate);
    m_state = RouletteSpinState::StateBeforeWinDialog;
}

void WheelSpin::TurnWheel(float frameRate) {
    const float step = WHEEL_SPEED / WheelStepDivisor(frameRate);
    m_setup.wheelDegrees = WrapDegrees(m_setup.wheelDegrees + (m_setup.clockwise ? -step : step));
}

/// The ball runs against the wheel.
void WheelSpin::TurnBall(float radians) {
    m_ballAngle = WrapAngle(m_ballAngle + (m_setup.clockwise ? radians : -radians));
}

// Compares in the wheel's own frame, hence the subtraction. A refused pocket leaves m_pocket
// empty, so the ball rolls on by about one degree a frame until an accepted number lies under it.
void WheelSpin::PickPocket(float frameRate) {
    const float onWheel = WrapAngle(m_ballAngle - WheelRadians());
    const float tolerance = PocketTolerance(frameRate, m_setup.american);
    const std::span<const int> numbers = Pockets(m_setup.american);
    for (int pocket = 0; pocket < std::ssize(numbers) && !m_pocket; ++pocket) {
        const bool underBall = std::abs(onWheel - PocketAngle(pocket, m_setup.american)) <= tolerance;
        if (underBall && Accepts(numbers[std::size_t(pocket)])) m_pocket = pocket;
    }
}

bool WheelSpin::Accepts(int number) {
    if (m_setup.redOnly) return Bets::GetNumberColor(number) == Bets::NumberColor::Red;
    return m_rules.CheckProperRouletteNumber(number);
}

float WheelSpin::WheelRadians() const {
    return Radians(m_setup.wheelDegrees);
}

} // namespace Quorvel::Casino::Roulette
