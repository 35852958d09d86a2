/*
 * Moves the ball's radius through a chain of states, one move per call of `Step`. `LeaveTrack`
 * starts the chain, and a leg ends when `MoveTo` reports its target reached; `Enter` then switches
 * the state and hands back the impact for that one frame. In the last state `Bounce` works through
 * its own list of moves.
 */
#include "roulette/rules/ball_drop.h"

#include <algorithm>
#include <iterator>

namespace Quorvel::Casino::Roulette {
namespace {

constexpr float INNERMOST_RADIUS = 195;
constexpr float BOUNCE_RADIUS = 215;
constexpr float TOP_SPEED = 10;

} // namespace

void BallDrop::LeaveTrack() {
    if (m_state == BallRadiusState::StateMax) m_state = BallRadiusState::StateToMin;
}

BallDrop::Impact BallDrop::Step(bool stillRunning) {
    using enum BallRadiusState;
    switch (m_state) {
    case StateMax: break;
    case StateToMin:
        if (MoveTo(INNERMOST_RADIUS * m_scale, stillRunning ? m_speed : GatherSpeed()))
            return Enter(StateToFinalBeforeCheckpoint, Impact::Drop);
        break;
    case StateToFinalBeforeCheckpoint:
        if (MoveTo(POCKET_RADIUS * m_scale, GatherSpeed())) return Enter(StateToCheckpoint, Impact::Drop);
        break;
    case StateToCheckpoint:
        if (MoveTo(BOUNCE_RADIUS * m_scale, TOP_SPEED)) return Enter(StateToFinal, Impact::Set);
        break;
    case StateToFinal:
        if (MoveTo(POCKET_RADIUS * m_scale, GatherSpeed())) return Enter(StateFinal, Impact::None);
        break;
    case StateFinal: Bounce(); break;
    }
    return Impact::None;
}

// The speed rises before it is used and carries over between legs: from 1, the calls give 2, 3 and
// so on up to 10.
float BallDrop::GatherSpeed() {
    m_speed = std::min(m_speed + 1, TOP_SPEED);
    return m_speed;
}

bool BallDrop::MoveTo(float radius, float step) {
    // Clamping yields the target itself once it is within a step, so the exact comparison holds:
    // from 230 with a step of 10, 235 lies between 220 and 240.
    m_radius = std::clamp(radius, m_radius - step, m_radius + step);
    return m_radius == radius;
}

BallDrop::Impact BallDrop::Enter(BallRadiusState state, Impact impact) {
    m_state = state;
    return impact;
}

void BallDrop::Bounce() {
    const struct {
        float radius;
        float step;
    } bounces[] = {{BOUNCE_RADIUS * m_scale, 2},
                   {POCKET_RADIUS * m_scale, 1},
                   {BOUNCE_RADIUS * m_scale + 5, 1},
                   {POCKET_RADIUS * m_scale, 0.5f}};
    // At scale 1 the four moves take 10, 20, 15 and 30 frames; then `m_bounce` is 4 and the radius
    // stays put.
    if (m_bounce < int(std::size(bounces)) && MoveTo(bounces[m_bounce].radius, bounces[m_bounce].step)) ++m_bounce;
}

} // namespace Quorvel::Casino::Roulette
