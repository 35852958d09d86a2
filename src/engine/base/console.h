#pragma once

#include <fmt/core.h>
#include <functional>
#include <string>

/// Diagnostics. `Line` is the game's own chatter, `Warning` is bad input that the game survives, and `Error` is a
/// mistake in the game itself, which fails a test or a journey.
namespace Quorvel::Console {

enum class Level { Line, Warning, Error };
using Sink = std::function<void(Level, const std::string&)>;

/// Redirects all output and returns the previous sink. With no sink, lines go to the terminal.
Sink SetSink(Sink sink);
void Write(Level level, const std::string& text);

/// For a broken invariant that play cannot go on from.
[[noreturn]] void Fatal(const std::string& text);

template <class... Args>
void Line(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Line, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace Quorvel::Console
