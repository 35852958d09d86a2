#pragma once

#include "core/effects/flight.h"

namespace Quorvel::Casino {

/// Coins that burst out and stream to a balance, whose icon pulses as they arrive. One flight at a time.
class CoinsAnimationScript : public Component {
public:
    WIRED(Object, totalIconCoin);
    /// Where the coins land; by default on the icon.
    Ref<Object> endPosCoin;
    int coinsCount = 16;

    void SetStartPos(FlightEnd from) { startPos = std::move(from); }
    /// Until about half of the coins have landed.
    float GetAnimationDuration() const;
    void StartAnimation(bool resultDialog);
    void StartAnimation(FlightEnd from, FlightEnd to, bool resultDialog);

private:
    void OnLand(int id);
    Routine PulseIcon();

    FlightEnd startPos{Vec2{0, 0}};
    Ref<Flight> m_flight;
};

} // namespace Quorvel::Casino
