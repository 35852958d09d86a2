#pragma once

#include <cstdint>

/// Frame time, in seconds.
namespace Quorvel::Time {

inline constexpr float FIXED_DELTA = 0.02f;

/// The length of the current frame.
float Delta();
/// The sum of all frames so far.
double SinceStart();
std::int64_t FrameCount();

} // namespace Quorvel::Time
