#pragma once

#include "engine/base/ref.h"

#include <chrono>
#include <string>
#include <vector>

namespace Quorvel {

class Scene;

/// Times the loading of each scene, for the performance table. A load is timed from the request to the end of the
/// scene's first whole frame, counting only the time spent in frames, not the waits between them. The first frame
/// that shows it is timed on its own, as it may read the scene's art. Each is written as a line.
class LoadTimings {
public:
    void Requested(Scene& scene);
    void Built(const Scene& scene);
    void FrameBegun();
    /// Some part of the scene was drawn in this frame.
    void Drawn(const Scene& scene);
    /// After the frame's picture is presented, or after its step when nothing is drawn.
    void FrameEnded();

    bool Waits() const { return !m_pending.empty(); }

private:
    using Clock = std::chrono::steady_clock;
    struct Pending {
        Ref<Scene> scene;
        std::string name;
        Clock::time_point requested;
        double buildMilliseconds = 0;
        double busyMilliseconds = 0;
        Clock::time_point busySince;
        int framesEnded = 0; // The first is the frame of the request.
        bool ready = false;
        bool outsideFrames = false; // As the first scene is, before the first frame.
        bool shown = false;
        bool drawnThisFrame = false;
    };

    std::vector<Pending> m_pending;
    Clock::time_point m_frameBegun = Clock::now();
    bool m_inFrame = false;
};

} // namespace Quorvel
