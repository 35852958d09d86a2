/*
 * Repeats a request until one gives a usable time, then stores the instant at which the game
 * started, so that realTime plus the time since the start is the present. With useSystemTime no
 * request is made and realTime is left alone.
 */
#include "core/time/time_manager_blackjack.h"

#include "core/services/settings.h"
#include "core/time/ticks.h"
#include "core/time/time_request.h"
#include "engine/scene/time.h"

namespace Quorvel::Casino {

Routine TimeManagerBlackjack::LearnTime() {
    constexpr float INTERVAL = 1;
    IsTimeKnown = useSystemTime;
    while (!IsTimeKnown) {
        const double asked = Time::SinceStart();
        TimeRequest request("/currenttime/?" + Settings::Get("packageIdentifier"), INTERVAL);
        co_await request.Finished();
        if (const auto milliseconds = request.Milliseconds()) {
            realTime = Ticks::UNIX_EPOCH + *milliseconds * Ticks::PER_MILLISECOND -
                       std::int64_t(Time::SinceStart() * Ticks::PER_SECOND);
            IsTimeKnown = true;
        }
        // The time spent on the request comes off the second: after 0.3 s the wait is 0.7 s.
        co_await Seconds(INTERVAL - float(Time::SinceStart() - asked));
    }
}

} // namespace Quorvel::Casino
