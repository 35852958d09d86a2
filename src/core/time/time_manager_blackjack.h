#pragma once

#include "engine/routine/routine.h"
#include "engine/scene/component.h"

#include <cstdint>

namespace Quorvel::Casino {

/// The blackjack scene's own client: it asks once a second until it has had one answer.
class TimeManagerBlackjack : public Component {
public:
    /// Counts the time as known without asking.
    bool useSystemTime = false;
    bool IsTimeKnown = false;
    /// The service's time, in UTC ticks, at the moment when the game started.
    std::int64_t realTime = 0;

private:
    void Start() override { StartRoutine(LearnTime()); }

    Routine LearnTime();
};

} // namespace Quorvel::Casino
