#include "core/time/network_tools.h"

#include "core/services/the.h"
#include "core/time/believed_clock.h"
#include "core/time/date_bounds.h"
#include "core/time/time_request.h"
#include "engine/device/device.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace Quorvel::Casino {

NetworkTools::NetworkTools()
    : TimeClient({.pathAndQuery = "/currenttime", .pollInterval = 0.25f, .requestInterval = 5}, nowTicks, timeSet) {}

bool NetworkTools::IsOnline() {
    return TimeRequest::IsServiceReachable();
}

std::optional<std::int64_t> NetworkTools::HonestSince(const Since& since) {
    const std::int64_t boot = Device::SinceBootMilliseconds() * Ticks::PER_MILLISECOND;
    if (since.boot == 0 || since.boot != Device::BootId() || boot < since.bootTicks) return std::nullopt;
    return boot - since.bootTicks;
}

std::int64_t NetworkTools::Believe(std::int64_t answer) {
    PlayerData* data = PlayerManager::Instance() ? &The::Data() : nullptr;
    // The first answer of a run goes on from the time that the last run had reached, by the time since where the
    // computer has not restarted in between; later ones from the game's time, which has run on by that time.
    const bool first = nowTicks <= 0 && data;
    BelievedClock clock{.reached = first ? data->clockReached : nowTicks,
                        .behind = data ? data->clockBehind : m_behind,
                        .ahead = data ? data->clockAhead : m_ahead};
    std::optional<std::int64_t> honest =
        HonestSince(first ? Since{.boot = data->clockBoot, .bootTicks = data->clockBootTicks} : m_since);
    // Within a run the game's time has already run on by it, frame by frame.
    if (honest && !first) honest = std::max<std::int64_t>(m_since.reached + *honest - nowTicks, 0);
    if (honest)
        clock.Take(answer, *honest);
    else
        clock.Take(answer);
    if (data) {
        const auto moved = [](std::int64_t was, std::int64_t is) { return std::abs(is - was) > BelievedClock::JITTER; };
        m_stepped = moved(data->clockBehind, clock.behind) || moved(data->clockAhead, clock.ahead);
        data->clockReached = clock.reached;
        data->clockBehind = clock.behind;
        data->clockAhead = clock.ahead;
    }
    m_behind = clock.behind;
    m_ahead = clock.ahead;
    m_since = {.boot = Device::BootId(),
               .bootTicks = Device::SinceBootMilliseconds() * Ticks::PER_MILLISECOND,
               .reached = clock.reached};
    return clock.reached;
}

std::int64_t NetworkTools::RunOn(std::int64_t ticks) const {
    const std::optional<std::int64_t> since = HonestSince(m_since);
    return since ? std::max(ticks, m_since.reached + *since) : TimeClient::RunOn(ticks);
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
