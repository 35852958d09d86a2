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
    /// Milliseconds since 1970 UTC. None after a failure, or if the answer is not a date from 1970 to 3938.
    std::optional<std::int64_t> Milliseconds() const;
    /// What `Milliseconds` makes of the text of a successful answer.
    static std::optional<std::int64_t> ReadAnswer(std::string_view body);

private:
    std::unique_ptr<WebRequest> m_request;
};

} // namespace Quorvel::Casino
