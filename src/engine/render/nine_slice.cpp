/*
 * Pairs four grid lines across a rectangle with the shares of the sprite that belong on them, so
 * one cell index serves both arrays when a position is mapped back to the picture.
 */
#include "engine/render/nine_slice.h"

namespace Quorvel {

NineSlice::NineSlice(const Sprite& sprite, const Rect& rect, float borderScale) : scale(borderScale) {
    const Slice borders = sprite.Borders();
    const Vec2 low{borders.left, borders.bottom};
    const Vec2 high{borders.right, borders.top};
    // The tighter axis sets the scale for both: borders of 30 and 30 across a width of 40 bring a
    // scale of 1 down to 2/3.
    for (int axis = 0; axis < 2; ++axis)
        if (const float both = low[axis] + high[axis]; both > 0) scale = std::min(scale, rect.Size()[axis] / both);
    lines = {rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
    uvs = {Vec2{0, 0}, low / sprite.Size(), 1.f - high / sprite.Size(), Vec2{1, 1}};
}

bool NineSlice::AppliesTo(const Sprite& sprite) {
    const Slice borders = sprite.Borders();
    return borders.left + borders.top + borders.right + borders.bottom > 0;
}

float NineSlice::UvAt(int axis, float position) const {
    const int cell = position < lines[1][axis] ? 0 : position < lines[2][axis] ? 1 : 2;
    const float span = lines[cell + 1][axis] - lines[cell][axis];
    // A cell squeezed to nothing has no span to divide by, so its first line is taken.
    return Lerp(uvs[cell][axis], uvs[cell + 1][axis], span > 0 ? (position - lines[cell][axis]) / span : 0);
}

} // namespace Quorvel
