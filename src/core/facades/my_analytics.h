#pragma once

#include "engine/base/console.h"

#include <span>
#include <string_view>
#include <utility>

namespace Quorvel::Casino {

/// Chatter that is off unless asked for, for a whole run: the game turns it on with QUORVEL_LOG=1 in its
/// environment, and the driver with `--verbose`. Among it, each change of the player's chips and diamonds, with its
/// reason.
struct Log {
    static inline bool LOG_ENABLED = false;

    static void l(const std::string& text) {
        if (LOG_ENABLED) Console::Line("{}", text);
    }
};

/// Stands where an analytics service would: events go to the log and nowhere else.
namespace MyAnalytics {

/// A name and its value, as an event carries them.
using Parameter = std::pair<std::string_view, std::string_view>;

inline void TrackEvent(std::string_view name, std::string_view location, int value) {
    Log::l(fmt::format("EVENT> name:{}, location:{}, value:{}", name, location, value));
}

/// An event with one to four named values; further ones are left out.
inline void TrackCustomEvent(std::string_view name, std::span<const Parameter> parameters) {
    std::string line = fmt::format("EVENT> name:{}", name);
    for (const auto& [key, value] : parameters.first(std::min<std::size_t>(parameters.size(), 4)))
        line += fmt::format(", {}:{}", key, value);
    Log::l(line);
}

inline void TrackPurchase(std::string_view product, double price, std::string_view currency) {
    Log::l(fmt::format("EVENT> purchase:{}, price:{:.2f}, currency:{}", product, price, currency));
}

inline void TrackFirstStart() {
    Log::l("EVENT> first start");
}

} // namespace MyAnalytics

} // namespace Quorvel::Casino
