#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace Quorvel {

/// The process's time zone set to one of the system's, such as "Pacific/Honolulu", for as long as it lives; the
/// environment's own is given back after.
class TimeZoneForTest {
public:
    explicit TimeZoneForTest(const char* zone) {
        if (const char* own = std::getenv("TZ")) m_own = own;
        Set(zone);
    }
    ~TimeZoneForTest() {
        if (m_own)
            setenv("TZ", m_own->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    TimeZoneForTest(const TimeZoneForTest&) = delete;
    TimeZoneForTest& operator=(const TimeZoneForTest&) = delete;

    void Set(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }

private:
    std::optional<std::string> m_own;
};

} // namespace Quorvel
