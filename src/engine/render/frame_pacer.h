#pragma once

#include <chrono>

namespace Quorvel {

/// Holds a loop at a frame rate, whatever the display's.
class FramePacer {
public:
    /// Sleeps out the rest of the frame and returns its length in seconds, at most 0.1.
    float Wait(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point m_frameStart = Clock::now();
};

} // namespace Quorvel
