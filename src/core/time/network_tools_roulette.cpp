/*
 * Asks the time service every 10 seconds with a key from the settings, polls the network once a
 * second, and keeps its availability flag in the roulette record.
 */
#include "core/time/network_tools_roulette.h"

#include "core/facades/my_analytics.h"
#include "core/services/settings.h"
#include "core/services/the.h"

namespace Quorvel::Casino {

NetworkToolsRoulette::NetworkToolsRoulette()
    : TimeClient({.pathAndQuery = "/currenttime/?" + Settings::Get("rouletteTimeKey"),
                  .pollInterval = 1,
                  .requestInterval = 10},
                 nowTicks, timeSet) {}

bool& NetworkToolsRoulette::TimeServerAvailableFlag() const {
    return The::RouletteData().timeServerAvailableFlag;
}

// Called just before the base clears the flag; while the flag is false, no new watchdog is armed.
void NetworkToolsRoulette::OnTimeServerUnavailable() {
    MyAnalytics::TrackEvent("Time_server_unavailable", "0", 0);
}

} // namespace Quorvel::Casino
