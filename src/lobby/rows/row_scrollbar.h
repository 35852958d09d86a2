#pragma once

#include "engine/scene/component.h"

namespace Quorvel::Casino::Lobby {

/// The thin bar under a strip: bright while the strip moves, dim at rest and gone off its tab.
class RowScrollbar : public Component {
public:
    static constexpr float SCROLLBAR_ALPHA_MIN = 0.25f;
    static constexpr float SCROLLBAR_ALPHA_MAX = 0.4f;

    WIRED(Object, slider);

    void Reset(float share);
    /// The strip has moved to that share of its travel.
    void Moved(float share, bool tweened, bool visible = true);
    /// Starts whichever fade is due.
    void Upkeep(bool onView, bool dragging);

private:
    void Place(float share, bool tweened);
    Routine FadeCoroutine(float alpha, float seconds);

    RoutineHandle m_fade;
    bool m_alphaActive = false;
};

} // namespace Quorvel::Casino::Lobby
