#pragma once

#include "engine/routine/routine.h"

#include <memory>
#include <string>

namespace Quorvel {

namespace Platform {
class HttpTransfer;
}

/// An HTTP GET that never blocks; destroying it aborts it. It fails at once while the device is not reachable.
///
///     WebRequest request(url, 30, 4096);
///     co_await request.Finished();
class WebRequest {
public:
    /// The time-out counts frame time. A longer answer than `maxBytes` fails.
    WebRequest(const std::string& url, float timeoutSeconds, std::size_t maxBytes);
    ~WebRequest();

    bool IsDone();
    Wait Finished();
    /// A whole answer came, with a status in the 200s.
    bool Succeeded() const;
    const std::string& Body() const;
    const std::string& Error() const;

private:
    void Fail(std::string error);

    std::unique_ptr<Platform::HttpTransfer> m_transfer;
    double m_deadline;
    bool m_polled = false;
    std::string m_body;
    std::string m_error;
};

} // namespace Quorvel
