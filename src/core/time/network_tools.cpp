#include "core/time/network_tools.h"

#include "core/services/the.h"
#include "core/time/believed_clock.h"
#include "core/time/date_bounds.h"
#include "core/time/time_request.h"
#include "engine/device/device.h"

#include <utility>

namespace Quorvel::Casino {

NetworkTools::NetworkTools()
    : TimeClient({.pathAndQuery = "/currenttime", .pollInterval = 0.25f, .requestInterval = 5}, nowTicks, timeSet) {}

bool NetworkTools::IsOnline() {
    return TimeRequest::IsServiceReachable();
}

std::int64_t NetworkTools::Believe(std::int64_t answer) {
    PlayerData* data = PlayerManager::Instance() ? &The::Data() : nullptr;
    // The first answer of a run goes on from the time that the last run had reached, by the time since where the
    // computer has not restarted in between.
    const bool first = nowTicks <= 0 && data;
    BelievedClock clock{.reached = first ? data->clockReached : nowTicks,
                        .behind = data ? data->clockBehind : m_behind};
    const std::int64_t boot = Device::SinceBootMilliseconds() * Ticks::PER_MILLISECOND;
    if (first && data->clockBoot != 0 && data->clockBoot == Device::BootId() && boot >= data->clockBootTicks)
        clock.Take(answer, boot - data->clockBootTicks);
    else
        clock.Take(answer);
    if (data) {
        m_stepped = data->clockBehind != clock.behind;
        data->clockReached = clock.reached;
        data->clockBehind = clock.behind;
    }
    m_behind = clock.behind;
    return clock.reached;
}

void NetworkTools::OnAnswerTaken() {
    // Before any timer reads the new time, so none counts down longer than its period from it.
    if (!PlayerManager::Instance()) return;
    if (DateBounds::Apply(The::Data(), nowTicks) || std::exchange(m_stepped, false)) The::SaveData();
}

bool& NetworkTools::TimeServerAvailableFlag() const {
    return The::Preferences().timeServerAvailableFlag;
}

} // namespace Quorvel::Casino
