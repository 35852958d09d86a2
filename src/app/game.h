#pragma once

#include "engine/render/display.h"
#include "engine/scene/engine.h"

namespace Quorvel::Casino {

/// The engine with the game's first scene loaded.
class Game {
public:
    /// With `timeLoads`, from the first scene on (see `Engine::TimeSceneLoads`).
    explicit Game(Vec2 screenPixels, bool timeLoads = false);

    Engine& GetEngine() { return m_engine; }
    bool IsMinimised() const { return m_minimised; }

    /// Passes on what the player did to the window, and lays the screens out again once its new shape has settled.
    void TakeEvents(Display& display);
    /// Leaves the frame to be presented or saved.
    void Draw(Display& display);

private:
    Engine m_engine;
    bool m_minimised = false;
};

} // namespace Quorvel::Casino
