#include "engine/base/console.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace Quorvel::Console {
namespace {
Sink currentSink;
}

Sink SetSink(Sink sink) {
    return std::exchange(currentSink, std::move(sink));
}

void Write(Level level, const std::string& text) {
    if (currentSink) return currentSink(level, text);
    if (level == Level::Line) return fmt::print("{}\n", text);
    fmt::print(stderr, "{}: {}\n", level == Level::Warning ? "warning" : "error", text);
}

void Fatal(const std::string& text) {
    std::fflush(stdout);
    fmt::print(stderr, "fatal: {}\n", text);
    std::abort();
}

} // namespace Quorvel::Console
