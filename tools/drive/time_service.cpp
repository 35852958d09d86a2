/*
 * Runs a small HTTP server on a thread of its own that answers GET requests with the latest
 * instant.
 */
#include "drive/time_service.h"

#include <cstdlib>
#include <fmt/core.h>
#include <httplib.h>

namespace Quorvel::Drive {

TimeService::TimeService() : m_server(std::make_unique<httplib::Server>()) {
    setenv("no_proxy", "*", 1);
    m_server->Get(".*", [this](const httplib::Request&, httplib::Response& response) {
        response.set_content(std::to_string(m_answer.load()), "text/plain");
    });
    // Binding before the thread starts makes the port known here.
    m_address = fmt::format("http://127.0.0.1:{}", m_server->bind_to_any_port("127.0.0.1"));
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    while (!m_server->is_running()) std::this_thread::yield();
}

TimeService::~TimeService() {
    // Stopping ends the listening call, so that the join can return.
    m_server->stop();
    m_thread.join();
}

} // namespace Quorvel::Drive
