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
    /// Fifty years on, 1 January 2076, no honest clock reads a time that this build can have been made for.
    static constexpr std::int64_t LATEST_MILLISECONDS = 3'345'062'400'000;
    /// An honest service is believed whatever the computer's clock says: correcting that clock is what it is for.
    static bool IsBelievable(std::int64_t milliseconds);

private:
    std::unique_ptr<WebRequest> m_request;
};

} // namespace Quorvel::Casino
