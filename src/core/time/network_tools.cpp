#include "core/time/network_tools.h"

#include "core/services/the.h"
#include "core/time/date_bounds.h"
#include "core/time/time_request.h"

namespace Quorvel::Casino {

NetworkTools::NetworkTools()
    : TimeClient({.pathAndQuery = "/currenttime", .pollInterval = 0.25f, .requestInterval = 5}, nowTicks, timeSet) {}

bool NetworkTools::IsOnline() {
    return TimeRequest::IsServiceReachable();
}

void NetworkTools::OnAnswerTaken() {
    // Before any timer reads the new time, so none counts down longer than its period from it.
    if (PlayerManager::Instance() && DateBounds::Apply(The::Data(), nowTicks)) The::SaveData();
}

bool& NetworkTools::TimeServerAvailableFlag() const {
    return The::Preferences().timeServerAvailableFlag;
}

} // namespace Quorvel::Casino
