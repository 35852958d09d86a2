#include "core/time/believed_clock.h"

#include <algorithm>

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

} // namespace Quorvel::Casino
