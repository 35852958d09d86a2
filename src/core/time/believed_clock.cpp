#include "core/time/believed_clock.h"

#include <algorithm>
#include <utility>

namespace Quorvel::Casino {

void BelievedClock::Take(std::int64_t reading) {
    if (reached <= 0) {
        reached = reading;
        behind = 0;
        return;
    }
    const std::int64_t step = reading - (reached - behind);
    if (step >= -JITTER && step <= JITTER) {
        reached += step;
    } else if (step < 0) {
        behind -= step;
    } else {
        const std::int64_t owed = std::min(step, behind);
        behind -= owed;
        reached += step - owed;
    }
}

void BelievedClock::Take(std::int64_t reading, std::int64_t honestSince) {
    if (reached <= 0) return Take(reading);
    const std::int64_t step = reading - (reached - behind);
    reached += honestSince;
    behind += honestSince - step;
    // Beyond the time reached: the clock's word.
    if (behind < 0) reached -= std::exchange(behind, 0);
}

} // namespace Quorvel::Casino
