#include "core/time/network_tools.h"

#include "core/facades/my_analytics.h"
#include "core/services/settings.h"
#include "core/services/the.h"
#include "core/time/time_request.h"
#include "engine/scene/time.h"

namespace Quorvel::Casino {

NetworkTools::NetworkTools()
    : TimeClient({.pathAndQuery = "/currenttime", .pollInterval = 0.25f, .requestInterval = 5}, nowTicks, timeSet) {}

bool NetworkTools::IsOnline() {
    return TimeRequest::IsServiceReachable();
}

bool& NetworkTools::TimeServerAvailableFlag() const {
    return The::Preferences().timeServerAvailableFlag;
}

NetworkToolsRoulette::NetworkToolsRoulette()
    : TimeClient({.pathAndQuery = "/currenttime/?" + Settings::Get("rouletteTimeKey"),
                  .pollInterval = 1,
                  .requestInterval = 10},
                 nowTicks, timeSet) {}

bool& NetworkToolsRoulette::TimeServerAvailableFlag() const {
    return The::RouletteData().timeServerAvailableFlag;
}

void NetworkToolsRoulette::OnTimeServerUnavailable() {
    MyAnalytics::TrackEvent("Time_server_unavailable", "0", 0);
}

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
        co_await Seconds(INTERVAL - float(Time::SinceStart() - asked));
    }
}

} // namespace Quorvel::Casino
