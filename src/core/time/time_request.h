#pragma once

#include "engine/routine/routine.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Quorvel {
class WebRequest;
}

namespace Quorvel::Casino {

/// One question to the time service. Where the settings name none, the device's clock answers at once.
class TimeRequest {
public:
    TimeRequest(const std::string& pathAndQuery, float timeoutSeconds);
    ~TimeRequest();

    /// The device is online, or needs no network to know the time.
    static bool IsServiceReachable();

    Wait Finished();
    /// Milliseconds since 1970 UTC. None after a failure, or for an answer that cannot be true (`IsBelievable`).
    std::optional<std::int64_t> Milliseconds() const;
    /// A date from 1970 to 3938 in the text of a successful answer.
    static std::optional<std::int64_t> ReadAnswer(std::string_view body);

    /// No build of the game is older than 1 January 2026: a clock that reads earlier is wrong.
    static constexpr std::int64_t EARLIEST_MILLISECONDS = 1'767'225'600'000;
    /// The service is asked so that a computer's clock put forward pays nothing early, so it is believed when it is
    /// behind that clock; but a month ahead of it (or of 2026, on a computer that has lost its date) it is wrong.
    static constexpr std::int64_t MOST_AHEAD_MILLISECONDS = 30LL * 24 * 3600 * 1000;
    /// An answer of the service, given the computer's own clock.
    static bool IsBelievable(std::int64_t milliseconds, std::int64_t deviceMilliseconds);

private:
    std::unique_ptr<WebRequest> m_request;
};

} // namespace Quorvel::Casino
