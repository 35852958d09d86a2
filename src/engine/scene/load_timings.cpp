/*
 * Follows each requested scene through its first frames by way of a pending entry. `Requested`
 * opens the entry, `Built` stores the build time, `Drawn` marks it as visible, and `FrameEnded`
 * adds up the frame's time, writes the lines and drops what is finished. `FrameBegun` restarts the
 * busy clock, which leaves the waits between frames out of the sum.
 */
#include "engine/scene/load_timings.h"

#include "engine/base/console.h"
#include "engine/scene/scene.h"

namespace Quorvel {
namespace {

template <class Clock>
double MillisecondsBetween(typename Clock::time_point from, typename Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

} // namespace

void LoadTimings::Requested(Scene& scene) {
    const Clock::time_point now = Clock::now();
    m_pending.push_back(
        {.scene = scene, .name = scene.Name(), .requested = now, .busySince = now, .outsideFrames = !m_inFrame});
}

void LoadTimings::Built(const Scene& scene) {
    for (Pending& load : m_pending) {
        if (load.scene != &scene) continue;
        load.buildMilliseconds = MillisecondsBetween<Clock>(load.requested, Clock::now());
        // Built between frames, the building stands for the frame of the request.
        if (load.outsideFrames) {
            // An 80 ms build counts as 80 ms busy and one frame ended, so the next `FrameEnded`
            // already completes the load.
            load.busyMilliseconds = load.buildMilliseconds;
            load.framesEnded = 1;
        }
    }
}

void LoadTimings::FrameBegun() {
    m_frameBegun = Clock::now();
    m_inFrame = true;
    for (Pending& load : m_pending) load.busySince = m_frameBegun;
}

void LoadTimings::Drawn(const Scene& scene) {
    for (Pending& load : m_pending)
        if (load.scene == &scene) load.drawnThisFrame = true;
}

void LoadTimings::FrameEnded() {
    const Clock::time_point now = Clock::now();
    m_inFrame = false;
    for (Pending& load : m_pending) {
        if (!load.scene) continue; // Unloaded before it was ready or shown.
        load.busyMilliseconds += MillisecondsBetween<Clock>(load.busySince, now);
        // Moved on so that a second call without `FrameBegun` would not count the same time twice.
        load.busySince = now;
        // For a request made within a frame, 30 ms left of that frame and a next one of 12 ms are
        // reported as 42 ms.
        if (!load.ready && ++load.framesEnded == 2) {
            load.ready = true;
            Console::Line("LOAD> {} built in {:.1f} ms, through its first frame in {:.1f} ms", load.name,
                          load.buildMilliseconds, load.busyMilliseconds);
        }
        if (load.drawnThisFrame && !load.shown) {
            load.shown = true;
            Console::Line("LOAD> {} first shown {:.0f} ms after the request, in a frame of {:.1f} ms", load.name,
                          MillisecondsBetween<Clock>(load.requested, now),
                          MillisecondsBetween<Clock>(m_frameBegun, now));
        }
        load.drawnThisFrame = false;
    }
    // Entries leave only after the loop, which is still walking the vector.
    std::erase_if(m_pending, [](const Pending& load) { return (load.ready && load.shown) || !load.scene; });
}

} // namespace Quorvel
