#pragma once

#include "engine/base/console.h"

#include <string_view>

namespace Quorvel::Casino {

/// Chatter that is off unless a developer switches it on.
struct Log {
    static inline bool LOG_ENABLED = false;

    static void l(const std::string& text) {
        if (LOG_ENABLED) Console::Line("{}", text);
    }
};

/// Stands where an analytics service would: events go to the log and nowhere else.
namespace MyAnalytics {

inline void TrackEvent(std::string_view name, std::string_view location, int value) {
    Log::l(fmt::format("EVENT> name:{}, location:{}, value:{}", name, location, value));
}

} // namespace MyAnalytics

} // namespace Quorvel::Casino
