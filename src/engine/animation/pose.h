#pragma once

#include "engine/base/color.h"
#include "engine/render/sprite.h"

namespace Quorvel {

/// All that an animation can change about a bone or a slot.
struct BonePose {
    Vec2 position{0, 0};
    Vec2 scale{1, 1};
    float rotation = 0;
    float alpha = 1;
    Color color = WHITE;
    /// Points into the skeleton's data, which is never unloaded.
    const Sprite* sprite = nullptr;
};

} // namespace Quorvel
