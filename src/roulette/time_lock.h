#pragma once

#include "engine/scene/time.h"

#include <algorithm>

namespace Quorvel::Casino::Roulette {

/// A lock that opens by itself. No routine holds it, so nothing can leave it shut.
class TimeLock {
public:
    bool IsHeld() const { return Time::SinceStart() < m_opensAt; }

    /// Shuts it for that long from now, in place of whatever time was left.
    void Hold(float seconds) { m_opensAt = Time::SinceStart() + seconds; }
    void Extend(float seconds) { m_opensAt = std::max(m_opensAt, Time::SinceStart()) + seconds; }
    /// Shuts it unless it is shut already, and tells whether it did.
    bool TryHold(float seconds) {
        if (IsHeld()) return false;
        Hold(seconds);
        return true;
    }

private:
    double m_opensAt = 0;
};

} // namespace Quorvel::Casino::Roulette
