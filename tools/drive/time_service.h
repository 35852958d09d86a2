#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace Quorvel::Drive {

/// A time service on the loopback, for the game to ask: it answers every request with the instant it was last told.
class TimeService {
public:
    TimeService();
    ~TimeService();

    /// Where the game finds it.
    const std::string& Address() const { return m_address; }
    /// Milliseconds since 1970 UTC; called every frame.
    void Answer(std::int64_t milliseconds) { m_answer = milliseconds; }

private:
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    std::string m_address;
    std::atomic<std::int64_t> m_answer = 0;
};

} // namespace Quorvel::Drive
