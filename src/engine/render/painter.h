#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/sprite.h"

#include <array>

namespace Quorvel {

enum class Blend { Normal, Additive };

struct Vertex {
    Vec2 position; // World units.
    Vec2 uv;       // Shares of the sprite, from its bottom left corner.
    Color color;
};

/// Batches one frame's quads into few draw calls.
class Painter {
public:
    /// An empty sprite is plain white. The corners go round the quad; repeat one for a triangle.
    void DrawQuad(const Sprite& sprite, const std::array<Vertex, 4>& corners, Blend blend = Blend::Normal);
    void DrawSprite(const Sprite& sprite, const Affine& toWorld, const Rect& rect, Color color,
                    Blend blend = Blend::Normal);

    /// Limits drawing to an upright world rectangle, within any earlier one. It costs no draw call.
    void PushClip(const Rect& world);
    void PopClip();

    /// What is drawn between `BeginMaskShape` and `PushMask` is not shown, but becomes a mask within any earlier one.
    void BeginMaskShape();
    void PushMask();
    /// The same shape must be drawn again between `BeginMaskShape` and `PopMask`.
    void PopMask();
    /// While set, drawing lands outside the innermost mask instead of inside it.
    void SetMaskInverted(bool inverted);
};

} // namespace Quorvel
