#pragma once

namespace Quorvel::Casino::RouletteStrategies::Carousel {

/// How long the strip takes from card `from` to card `to`; `from` -1 is the slide-in of a first opening.
float MoveDuration(int from, int to);
/// A move of more than one card first runs to the card before the target, then settles onto it; a move of one card
/// has a single leg, and this is its whole duration.
float FirstLegDuration(int from, int to);

/// A held arrow: its first step falls 0.2 s after the press, the next two 0.5 s apart, and from then on one every
/// 0.2 s while it stays held.
class LongPress {
public:
    static constexpr float DEFAULT_DELAY = 0.5f;
    static constexpr float MAX_DELAY = 0.3f;

    void Start();
    /// Returns whether the press had begun stepping, so that its release makes no step of its own.
    bool End();
    bool IsHeld() const { return m_ready || m_running; }
    /// Advances the press by `seconds`; true when a step falls due now.
    bool Advance(float seconds);
    /// Takes one step, which speeds the press up from its third on.
    void CountStep();

private:
    bool m_ready = false;
    bool m_running = false;
    float m_counter = 0;
    float m_speed = 0;
    int m_steps = 0;
};

} // namespace Quorvel::Casino::RouletteStrategies::Carousel
