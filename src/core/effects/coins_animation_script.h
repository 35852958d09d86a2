#pragma once

#include "engine/scene/object.h"

namespace Quorvel::Casino {

class Flight;

/// Coins that burst out and stream to a balance, whose icon pulses as they arrive. One flight at a time.
class CoinsAnimationScript : public Component {
public:
    WIRED(Object, totalIconCoin);
    /// Where the coins land; by default on the icon.
    Ref<Object> endPosCoin;
    int coinsCount = 16;

    /// A world point.
    void SetStartPos(Vec2 pos) { startPos = pos; }
    /// Until about half of the coins have landed.
    float GetAnimationDuration() const;
    void StartAnimation(bool resultDialog);
    void StartAnimation(Vec2 from, Vec2 to, bool resultDialog);

private:
    void OnLand(int id);
    Routine PulseIcon();

    Vec2 startPos{0, 0};
    Ref<Flight> m_flight;
};

} // namespace Quorvel::Casino
