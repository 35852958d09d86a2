#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/patch.h"
#include "engine/render/sprite.h"

#include <array>

namespace Quorvel {

class QuadList;
class TextureCache;

enum class Blend { Normal, Additive };

struct Vertex {
    Vec2 position; // World units.
    Vec2 uv;       // Shares of the sprite, from its bottom left corner.
    Color color;
};

inline constexpr Rect WHOLE_PICTURE{{0, 0}, {1, 1}};

/// The corners of a rectangle, counter-clockwise from the bottom left.
std::array<Vertex, 4> QuadOf(const Affine& toWorld, const Rect& rect, const Rect& uv, Color color);

/// Batches one frame's quads into few draw calls.
class Painter {
public:
    Painter(TextureCache& textures, QuadList& quads) : m_textures(textures), m_quads(quads) {}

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

    // For graphics that draw many quads from one picture

    /// False if nothing within those bounds would show, being off the screen, clipped away or transparent.
    bool Shows(const Rect& world, float alpha) const;
    /// The screen pixels for one unit along each axis of that space.
    Vec2 PixelScale(const Affine& toWorld) const;
    /// The copy of a sprite that suits drawing all of it `screenPixels` large.
    Patch Prepare(const Sprite& sprite, Vec2 screenPixels);
    void DrawPatch(const Patch& patch, const std::array<Vertex, 4>& corners, Blend blend = Blend::Normal);
    TextureCache& Textures() const { return m_textures; }

private:
    TextureCache& m_textures;
    QuadList& m_quads;
};

} // namespace Quorvel
