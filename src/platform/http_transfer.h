#pragma once

#include <memory>
#include <string>

namespace Quorvel::Platform {

/// One HTTP or HTTPS GET, moved along by polling. Destroying it aborts it.
class HttpTransfer {
public:
    HttpTransfer(const std::string& url, std::size_t maxBytes);
    ~HttpTransfer();

    /// Works on the transfer for at most that long, and tells whether it has ended.
    bool Poll(int waitMilliseconds = 0);
    const std::string& Body() const { return m_body; }
    /// Empty if a whole answer came with a status in the 200s.
    const std::string& Error() const { return m_error; }

private:
    struct Handles;

    static std::size_t Receive(char* bytes, std::size_t size, std::size_t count, void* self);
    void Advance();

    std::unique_ptr<Handles> m_handles;
    std::size_t m_maxBytes;
    std::string m_body;
    std::string m_error;
};

} // namespace Quorvel::Platform
