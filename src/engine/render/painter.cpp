/*
 * Turns sprites and world-space corners into quads for the quad list, with a copy of each picture
 * from the texture cache that suits its size on the screen. `DrawSprite` builds the corners and
 * hands them to `DrawQuad`, which tests for visibility before it asks the cache for anything.
 * Graphics with many quads can take the same steps themselves through `Shows`, `Prepare` and
 * `DrawPatch`. Clips and masks are kept in the quad list, so the calls for them go straight there.
 */
#include "engine/render/painter.h"

#include "engine/render/quad_list.h"
#include "engine/render/texture_cache.h"

namespace Quorvel {
namespace {

/// World units for each unit of art, along the edge where the picture is stretched most.
float LargestStretch(const std::array<Vertex, 4>& corners, Vec2 artSize) {
    float stretch = 0;
    for (int i = 0; i < 3; ++i) {
        const float art = Length((corners[i + 1].uv - corners[i].uv) * artSize);
        // A repeated corner makes an edge of no length in the art, which would divide by zero.
        if (art > 0) stretch = std::max(stretch, Distance(corners[i].position, corners[i + 1].position) / art);
    }
    return stretch;
}

} // namespace

std::array<Vertex, 4> QuadOf(const Affine& toWorld, const Rect& rect, const Rect& uv, Color color) {
    return {{{toWorld.Point(rect.min), uv.min, color},
             {toWorld.Point({rect.max.x, rect.min.y}), {uv.max.x, uv.min.y}, color},
             {toWorld.Point(rect.max), uv.max, color},
             {toWorld.Point({rect.min.x, rect.max.y}), {uv.min.x, uv.max.y}, color}}};
}

void Painter::DrawQuad(const Sprite& sprite, const std::array<Vertex, 4>& corners, Blend blend) {
    if (!Shows(BoundsOf(corners), HighestAlpha(corners))) return;
    const Vec2 size = sprite.Size();
    // Art 100 units wide, stretched to twice its size at 1.5 pixels per unit, is asked for at 300
    // pixels.
    DrawPatch(Prepare(sprite, size * (LargestStretch(corners, size) * m_quads.PixelsPerUnit())), corners, blend);
}

void Painter::DrawSprite(const Sprite& sprite, const Affine& toWorld, const Rect& rect, Color color, Blend blend) {
    DrawQuad(sprite, QuadOf(toWorld, rect, WHOLE_PICTURE, color), blend);
}

void Painter::PushClip(const Rect& world) {
    m_quads.PushClip(world);
}

void Painter::PopClip() {
    m_quads.PopClip();
}

void Painter::BeginMaskShape() {
    m_quads.BeginMaskShape();
}

void Painter::PushMask() {
    m_quads.PushMask();
}

void Painter::PopMask() {
    m_quads.PopMask();
}

void Painter::SetMaskInverted(bool inverted) {
    m_quads.SetMaskInverted(inverted);
}

bool Painter::Shows(const Rect& world, float alpha) const {
    return m_quads.Shows(world, alpha);
}

Vec2 Painter::PixelScale(const Affine& toWorld) const {
    return Vec2{Length(toWorld.x), Length(toWorld.y)} * m_quads.PixelsPerUnit();
}

Patch Painter::Prepare(const Sprite& sprite, Vec2 screenPixels) {
    return sprite ? m_textures.Find(*sprite.Data(), screenPixels) : m_textures.White();
}

void Painter::DrawPatch(const Patch& patch, const std::array<Vertex, 4>& corners, Blend blend) {
    m_quads.Add(patch, corners, blend);
}

} // namespace Quorvel
