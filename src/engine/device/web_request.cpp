#include "engine/device/web_request.h"

#include "engine/device/device.h"
#include "engine/scene/time.h"
#include "platform/http_transfer.h"

namespace Quorvel {
namespace {

// Simulated frames take no real time, so there the first poll gives a nearby server the time to answer. The answer
// then comes in the same frame on every run.
constexpr int SIMULATED_FIRST_WAIT_MILLISECONDS = 1000;
constexpr int SIMULATED_WAIT_MILLISECONDS = 1;

} // namespace

WebRequest::WebRequest(const std::string& url, float timeoutSeconds, std::size_t maxBytes)
    : m_deadline(Time::SinceStart() + timeoutSeconds) {
    if (Device::IsReachable())
        m_transfer = std::make_unique<Platform::HttpTransfer>(url, maxBytes);
    else
        Fail("there is no network");
}

WebRequest::~WebRequest() = default;

bool WebRequest::IsDone() {
    if (!m_transfer) return true;
    const int simulatedWait =
        std::exchange(m_polled, true) ? SIMULATED_WAIT_MILLISECONDS : SIMULATED_FIRST_WAIT_MILLISECONDS;
    if (m_transfer->Poll(Device::Simulated() ? simulatedWait : 0)) {
        m_error = m_transfer->Error();
        if (m_error.empty()) m_body = m_transfer->Body();
        m_transfer.reset();
    } else if (Time::SinceStart() >= m_deadline) {
        Fail("timed out");
    }
    return !m_transfer;
}

Wait WebRequest::Finished() {
    // As on a real network, a simulated answer never comes in the frame that asked for it.
    return Until(
        [this, asked = Time::FrameCount()] { return !m_transfer || (Time::FrameCount() > asked && IsDone()); });
}

bool WebRequest::Succeeded() const {
    return !m_transfer && m_error.empty();
}

const std::string& WebRequest::Body() const {
    return m_body;
}

const std::string& WebRequest::Error() const {
    return m_error;
}

void WebRequest::Fail(std::string error) {
    m_error = std::move(error);
    m_transfer.reset();
}

} // namespace Quorvel
