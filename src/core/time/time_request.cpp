/*
 * Gets the time from the service named in the settings, or from the device's clock where none is
 * named. The constructor makes that choice once: without an address m_request stays null, and
 * Finished and Milliseconds go by that. Text from the service must parse as one whole number, and
 * a time from either source must pass IsBelievable before a caller sees it.
 */
#include "core/time/time_request.h"

#include "core/services/settings.h"
#include "core/time/ticks.h"
#include "engine/device/device.h"
#include "engine/device/web_request.h"

#include <algorithm>
#include <charconv>

namespace Quorvel::Casino {
namespace {

constexpr std::size_t LONGEST_ANSWER = 4096;
constexpr std::int64_t LONGEST_MILLISECONDS = Ticks::UNIX_EPOCH / Ticks::PER_MILLISECOND;

std::optional<std::int64_t> ParseWholeNumber(std::string_view text) {
    constexpr std::string_view SPACE = " \t\r\n";
    const std::size_t first = text.find_first_not_of(SPACE);
    if (first == text.npos) return {};
    const char* end = text.data() + text.find_last_not_of(SPACE) + 1;
    std::int64_t number = 0;
    // from_chars takes no plus sign, so one is skipped. " +12\n" gives 12, while "12a" stops
    // before the end and gives none, as does a number too large for 64 bits.
    const auto [stop, error] = std::from_chars(text.data() + first + (text[first] == '+'), end, number);
    if (error != std::errc() || stop != end) return {};
    return number;
}

std::optional<std::int64_t> InRange(std::optional<std::int64_t> milliseconds) {
    // An empty optional compares less than any number, so a failed parse falls through to none
    // here.
    return milliseconds > 0 && milliseconds < LONGEST_MILLISECONDS ? milliseconds : std::nullopt;
}

} // namespace

TimeRequest::TimeRequest(const std::string& pathAndQuery, float timeoutSeconds) {
    std::string address = Settings::Get(Settings::TIME_SERVICE);
    if (address.empty()) return;
    // Callers' paths begin with a slash, so one at the end of the address would double it.
    if (address.ends_with('/')) address.pop_back();
    m_request = std::make_unique<WebRequest>(address + pathAndQuery, timeoutSeconds, LONGEST_ANSWER);
}

// Defined here because the header only declares WebRequest, and unique_ptr needs the whole type to
// delete it.
TimeRequest::~TimeRequest() = default;

bool TimeRequest::IsServiceReachable() {
    // A simulated device goes by its reported network state even when no address is set.
    return (!Device::Simulated() && Settings::Get(Settings::TIME_SERVICE).empty()) || Device::IsReachable();
}

Wait TimeRequest::Finished() {
    return m_request ? m_request->Finished() : Until([] { return true; });
}

std::optional<std::int64_t> TimeRequest::Milliseconds() const {
    if (m_request) {
        const std::optional<std::int64_t> answer =
            m_request->Succeeded() ? ReadAnswer(m_request->Body()) : std::nullopt;
        // A failed or unbelievable answer gives none; the device's clock does not step in once a
        // service is named.
        return answer && IsBelievable(*answer) ? answer : std::nullopt;
    }
    const std::int64_t device = Device::UtcMilliseconds();
    // The computer's clock is the only one there is, held to the same bounds.
    return IsServiceReachable() && IsBelievable(device) ? std::optional(device) : std::nullopt;
}

bool TimeRequest::IsBelievable(std::int64_t milliseconds) {
    return milliseconds >= EARLIEST_MILLISECONDS && milliseconds < LATEST_MILLISECONDS;
}

std::optional<std::int64_t> TimeRequest::ReadAnswer(std::string_view body) {
    return InRange(ParseWholeNumber(body));
}

} // namespace Quorvel::Casino
