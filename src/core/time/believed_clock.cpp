#include "core/time/believed_clock.h"

#include <algorithm>
#include <utility>

namespace Quorvel::Casino {

void BelievedClock::Take(std::int64_t reading) {
    if (reached <= 0) {
        reached = reading;
        behind = ahead = 0;
        return;
    }
    // The steps forward of the last start of the computer, which the game did not follow there.
    reached += std::exchange(ahead, 0);
    const std::int64_t step = reading - (reached - behind);
    if (step < 0) {
        behind -= step;
    } else {
        const std::int64_t owed = std::min(step, behind);
        behind -= owed;
        reached += step - owed;
    }
}

void BelievedClock::Take(std::int64_t reading, std::int64_t honestSince) {
    if (reached <= 0) return Take(reading);
    reached += std::max<std::int64_t>(honestSince, 0);
    const std::int64_t offset = reading - reached;
    const bool jitter = offset >= -JITTER && offset <= JITTER;
    behind = jitter ? 0 : std::max<std::int64_t>(-offset, 0);
    ahead = jitter ? 0 : std::max<std::int64_t>(offset, 0);
}

} // namespace Quorvel::Casino
