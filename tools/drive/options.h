#pragma once

#include "engine/base/math.h"

#include <filesystem>
#include <string>

namespace Quorvel::Drive {

/// Of a size written like 1920x1080.
Vec2 ParseSize(const std::string& text);

/// Milliseconds since 1970 UTC of an instant written like 2026-07-15T12:00:00Z.
std::int64_t ParseInstant(const std::string& text);

struct Options {
    std::filesystem::path data;
    std::uint64_t seed = 1;
    std::int64_t clockMilliseconds = 1784116800000; // 2026-07-15T12:00:00Z
    Vec2 size{1920, 1080};
    std::string language = "en";
    std::string timeUrl;
    bool window = false;
    bool verbose = false;
    bool timings = false; // Prints the time that each scene took to load.
    bool waits = false;   // Prints the game time that each `until` and `until-no` ran, and how far each drag went.
    bool holdFreeChips =
        false; // Keeps the roulette table's free chips a minute away, for checks that count every chip.

    /// The name is the command line's, without its dashes.
    void Set(const std::string& name, const std::string& value);
};

} // namespace Quorvel::Drive
