#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Quorvel::Casino::Roulette {

/// A streak of light that crosses a button or an icon. It is seen only while it sweeps.
struct Shine {
    /// Holds the streak and cuts it to shape.
    Ref<Object> overlay;
    Ref<Object> image;
    Vec2 start{0, 0};
    Vec2 end{0, 0};

    /// Hides the streak and puts it back at its start.
    void Reset() const;
    void Sweep(float seconds) const;
};

} // namespace Quorvel::Casino::Roulette
