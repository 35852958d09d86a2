#pragma once

#include "engine/base/math.h"

#include <memory>

namespace Quorvel {

class Painter;
class World;

/// The running engine: there is one at a time, owned by the game's window, the driver or a test.
///
/// A frame delivers input, then runs `Start`, `FixedUpdate`, `Update`, delayed calls, routines, tweens and
/// `LateUpdate`, carries out destruction, and resumes the routines that wait for the end of the frame.
class Engine {
public:
    explicit Engine(Vec2 screenPixels = {1920, 1080});
    ~Engine();

    void Step(float seconds);
    /// One frame at the rate that the game asks for.
    void Step();
    /// As many such frames as fill that time.
    void Run(float seconds);
    void Draw(Painter& painter);

    /// From now on, writes a line on each scene that is loaded, with the time it took (see `LoadTimings`).
    void TimeSceneLoads();
    /// Call it once the frame's picture is presented, or after `Step` when nothing is drawn.
    void EndFrame();

    /// The screen's new size in pixels: every canvas that covers it is fitted again and `Screen::Reshaped` raised.
    void SetScreenSize(Vec2 pixels);

    void SetPaused(bool paused);
    /// Tells every component that the game is closing: the last moment to save.
    void NotifyQuit();

private:
    std::unique_ptr<World> m_world;
};

} // namespace Quorvel
