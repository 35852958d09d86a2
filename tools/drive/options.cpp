/*
 * Turns the text of command-line and script options into the fields of `Options`. `Set` picks the
 * field by name and hands instants, sizes and numbers to parsers, which throw a `Failure` on text
 * they can't use before the field is assigned.
 */
#include "drive/options.h"

#include "drive/script.h"

#include <chrono>
#include <cstdio>

namespace Quorvel::Drive {
std::int64_t ParseInstant(const std::string& text) {
    using namespace std::chrono;
    int y = 0, m = 0, d = 0, h = 0, min = 0, s = 0;
    const int fields = std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%dZ", &y, &m, &d, &h, &min, &s);
    const year_month_day date{year(y), month(m), day(d)};
    // The pattern takes any whole numbers, so 2026-02-30 gets this far and is turned down by
    // `date.ok()`.
    if (fields != 6 || !date.ok()) throw Failure("a clock is written like 2026-07-15T12:00:00Z");
    // For 2026-07-15T12:00:00Z this is 20649 days and 12 hours, or 1784116800000.
    return duration_cast<milliseconds>(sys_days(date).time_since_epoch() + hours(h) + minutes(min) + seconds(s))
        .count();
}

Vec2 ParseSize(const std::string& text) {
    int width = 0, height = 0;
    if (std::sscanf(text.c_str(), "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0)
        throw Failure("a size is written like 1920x1080");
    return {width, height};
}

// The switches, from `window` down, ignore the value and can only be turned on. A language such as
// en-US is cut to en.
void Options::Set(const std::string& name, const std::string& value) {
    if (name == "data")
        data = value;
    else if (name == "seed")
        seed = std::uint64_t(ParseNumber(value));
    else if (name == "clock")
        clockMilliseconds = ParseInstant(value);
    else if (name == "size")
        size = ParseSize(value);
    else if (name == "lang")
        language = value.substr(0, 2);
    else if (name == "time-url")
        timeUrl = value;
    else if (name == "window")
        window = true;
    else if (name == "verbose")
        verbose = true;
    else if (name == "waits")
        waits = true;
    else if (name == "timings")
        timings = true;
    else if (name == "hold-free-chips")
        holdFreeChips = true;
    else
        throw Failure("there is no option " + name);
}

} // namespace Quorvel::Drive
