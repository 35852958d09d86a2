#include "engine/base/console.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace Quorvel::Console {
namespace {
Sink currentSink;
/// Lines come from the saves' writer too, one at a time; a sink may write lines of its own.
std::recursive_mutex writing;
} // namespace

Sink SetSink(Sink sink) {
    const std::lock_guard lock(writing);
    return std::exchange(currentSink, std::move(sink));
}

void Write(Level level, const std::string& text) {
    const std::lock_guard lock(writing);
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
