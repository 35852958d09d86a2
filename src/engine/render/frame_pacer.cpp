#include "engine/render/frame_pacer.h"

#include <algorithm>
#include <thread>

namespace Quorvel {

float FramePacer::Wait(int framesPerSecond) {
    const auto due = m_frameStart + Clock::duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
    // Counting from when the frame was due, not from waking, keeps oversleeping from adding up.
    const auto end = std::max(due, Clock::now());
    std::this_thread::sleep_until(end);
    const std::chrono::duration<float> length = end - m_frameStart;
    m_frameStart = end;
    return std::min(length.count(), LONGEST_FRAME);
}

} // namespace Quorvel
