#include "core/time/network_tools.h"

#include "core/services/the.h"
#include "core/time/time_request.h"

namespace Quorvel::Casino {

NetworkTools::NetworkTools()
    : TimeClient({.pathAndQuery = "/currenttime", .pollInterval = 0.25f, .requestInterval = 5}, nowTicks, timeSet) {}

bool NetworkTools::IsOnline() {
    return TimeRequest::IsServiceReachable();
}

bool& NetworkTools::TimeServerAvailableFlag() const {
    return The::Preferences().timeServerAvailableFlag;
}

} // namespace Quorvel::Casino
