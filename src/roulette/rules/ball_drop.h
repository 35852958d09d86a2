#pragma once

namespace Quorvel::Casino::Roulette {

/// The ball's distance from the wheel's centre, frame by frame: it leaves the track, overshoots the pockets, bounces
/// and comes to rest.
class BallDrop {
public:
    static constexpr float TRACK_RADIUS = 450;
    static constexpr float POCKET_RADIUS = 235;

    enum class Impact { None, Drop, Set };

    /// `scale` is the size of the wheel; the steps of the drop stay as they are.
    explicit BallDrop(float scale = 1) : m_scale(scale), m_radius(TRACK_RADIUS * scale) {}

    float Radius() const { return m_radius; }
    /// The ball can be heard rolling until its first bounce among the pockets.
    bool IsRolling() const { return m_state < BallRadiusState::StateToCheckpoint; }
    /// From now on the ball looks for its pocket.
    bool IsAmongPockets() const { return m_state == BallRadiusState::StateFinal; }

    void LeaveTrack();
    /// While the ball still runs it sinks slowly; afterwards it gathers speed.
    Impact Step(bool stillRunning);

private:
    enum class BallRadiusState {
        StateMax,
        StateToMin,
        StateToFinalBeforeCheckpoint,
        StateToCheckpoint,
        StateToFinal,
        StateFinal,
    };

    float GatherSpeed();
    /// True once the radius is there.
    bool MoveTo(float radius, float step);
    Impact Enter(BallRadiusState state, Impact impact);
    void Bounce();

    float m_scale;
    float m_radius;
    float m_speed = 1;
    BallRadiusState m_state = BallRadiusState::StateMax;
    int m_bounce = 0;
};

} // namespace Quorvel::Casino::Roulette
