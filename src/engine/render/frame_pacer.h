#pragma once

#include <chrono>

namespace Quorvel {

/// Holds a loop at a frame rate, whatever the display's.
class FramePacer {
public:
    /// The longest frame: a frame that the computer slept through, or that waited on the system, is cut to it.
    static constexpr float LONGEST_FRAME = 0.1f;

    /// Sleeps out the rest of the frame and returns its length in seconds, at most `LONGEST_FRAME`.
    float Wait(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point m_frameStart = Clock::now();
};

} // namespace Quorvel
