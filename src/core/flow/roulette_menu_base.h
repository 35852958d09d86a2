#pragma once

#include "engine/scene/component.h"
#include "engine/ui/canvas.h"

namespace Quorvel::Casino {

/// What the game manager needs of roulette, whose scene stays loaded for the whole run. "SceneRoulette" holds one.
class RouletteMenuBase : public Component {
public:
    WIRED(Canvas, m_canvas);

    /// Begins by enabling the canvas.
    virtual Routine ShowMainCoroutine() = 0;
    /// Ends by disabling it.
    virtual Routine HideMainCoroutine() = 0;

    /// The lobby has taken over and the scene is hidden. Stop what must not run on, such as the free chips.
    virtual void Suspend() = 0;
    /// The scene is back, just ahead of `ShowMainCoroutine`. `LoadingParameters` names the kind of table, and the
    /// total and the preferences may have changed.
    virtual void Resume() = 0;
};

} // namespace Quorvel::Casino
