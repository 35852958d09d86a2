#pragma once

#include "engine/base/signal.h"
#include "poker/seats/seat/waiting_counter_script.h"

namespace Quorvel::Casino::Poker {

/// An overlay on the player's seat, out of chips or away, with the time that is left until the seat is given up.
class SeatCountdown : public Component {
public:
    WIRED(WaitingCounterScript, ring);
    Signal<> onEnded;

    /// Fades in, and then counts from the full time.
    void Show();
    void Hide();
    void HideForced();
    bool IsCounting() const { return m_counting; }
    /// From `Show` until it is hidden or has run out.
    bool IsShown() const { return m_shown; }

    static constexpr float DURATION_SHOW = 0.5f;
    static constexpr float DURATION_HIDE = 0.2f;

private:
    void Update() override;
    void BeginCounting();

    float m_left = 0;
    bool m_shown = false;
    bool m_counting = false;
};

} // namespace Quorvel::Casino::Poker
