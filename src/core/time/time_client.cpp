/*
 * Runs two endless routines: one polls whether the service can be reached and reports changes, the
 * other requests the time, waits and requests again. A usable answer passes through Believe into
 * the clock that the derived class owns, and Update moves that clock on each frame. While the
 * record's flag holds, a watchdog runs beside each request made online and clears the flag if the
 * request takes too long.
 */
#include "core/time/time_client.h"

#include "core/services/the.h"
#include "core/time/time_request.h"
#include "engine/scene/time.h"

namespace Quorvel::Casino {
namespace {

constexpr float REQUEST_TIMEOUT = 30;

} // namespace

TimeClient::TimeClient(Config config, std::int64_t& nowTicks, bool& timeSet)
    : m_config(std::move(config)), m_nowTicks(nowTicks), m_timeSet(timeSet) {
    m_nowTicks = 0;
    m_timeSet = false;
}

void TimeClient::Start() {
    StartNetworkAndTimeCheck();
}

void TimeClient::StartNetworkAndTimeCheck() {
    RestartNetworkTimeCheck();
    StartRoutine(NetworkCheck());
}

void TimeClient::Update() {
    // Keeps the clock at 0 until a first answer has set it.
    if (m_nowTicks > MIN_TIME_TICKS) m_nowTicks = RunOn(m_nowTicks);
}

std::int64_t TimeClient::RunOn(std::int64_t ticks) const {
    // The frame's share is cast before the sum, because a float could not hold a present-day tick
    // count exactly.
    return ticks + std::int64_t(Time::Delta() * float(Ticks::PER_SECOND));
}

void TimeClient::RestartNetworkTimeCheck() {
    RestartRoutine(&TimeClient::NetworkTimeReceiver);
}

Routine TimeClient::NetworkCheck() {
    while (true) {
        while (PAUSE) co_await EndOfFrame();
        if (INTERNET != TimeRequest::IsServiceReachable()) {
            INTERNET = !INTERNET;
            failCount = INTERNET ? 0 : failCount + 1;
            if (const auto& callback = INTERNET ? onInternetEnabled : onInternetDisabled) callback();
        }
        co_await Seconds(m_config.pollInterval);
    }
}

Routine TimeClient::NetworkTimeReceiver() {
    while (true) {
        co_await NetworkTime();
        co_await Seconds(m_config.requestInterval);
    }
}

Routine TimeClient::NetworkTime() {
    while (PAUSE) co_await EndOfFrame();
    TimeRequest request(m_config.pathAndQuery, REQUEST_TIMEOUT);
    // Restarting replaces the watchdog of the request before, so the delay counts from this
    // request.
    if (IsWatching()) RestartRoutine(&TimeClient::CheckTimeServerAvailability);
    co_await request.Finished();
    if (IsWatching()) SetTimeServerAvailable();

    networkTime = request.Milliseconds().value_or(0);
    if (networkTime > 0) TakeAnswer();
    // Runs after a failed request too, with networkTime at 0. The callback is taken out before the
    // call, so it may set a new one for the next request.
    if (const auto callback = std::exchange(onTimeReceived, {})) callback();
}

void TimeClient::TakeAnswer() {
    const std::int64_t candidate = Ticks::FromUnixMilliseconds(networkTime) + daysShift * Ticks::PER_DAY;
    // The limits apply after daysShift is added, and an answer outside them leaves the clock as it
    // was.
    if (candidate <= MIN_TIME_TICKS || candidate >= 2 * Ticks::UNIX_EPOCH) return;
    // Believe still sees the old clock value, OnAnswerTaken the new one, and the time counts as
    // set only after both.
    m_nowTicks = Believe(candidate);
    OnAnswerTaken();
    m_timeSet = true;
}

bool TimeClient::IsWatching() const {
    return INTERNET && TimeRequest::IsServiceReachable() && TimeServerAvailableFlag();
}

Routine TimeClient::CheckTimeServerAvailability() {
    timeServerAvailable = false;
    co_await Seconds(float(timeServerMaxDelay));
    if (timeServerAvailable) co_return;
    OnTimeServerUnavailable();
    TimeServerAvailableFlag() = false;
    The::SaveData();
}

} // namespace Quorvel::Casino
