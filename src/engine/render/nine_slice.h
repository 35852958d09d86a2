#pragma once

#include "engine/render/sprite.h"

#include <array>

namespace Quorvel {

/// The grid lines that stretch a sprite over a rectangle, from the bottom left to the top right.
struct NineSlice {
    /// Borders too large for the rectangle all shrink alike, so round corners stay round.
    NineSlice(const Sprite& sprite, const Rect& rect, float borderScale);

    static bool AppliesTo(const Sprite& sprite);
    /// The share of the sprite that lands on a position along one axis.
    float UvAt(int axis, float position) const;

    std::array<Vec2, 4> lines;
    std::array<Vec2, 4> uvs;
    float scale; // Of the borders, after shrinking.
};

} // namespace Quorvel
