#include "engine/text/text_drawing.h"

#include "engine/render/painter.h"
#include "engine/render/texture_cache.h"
#include "engine/text/font_file.h"

#include <numbers>

namespace Quorvel {
namespace {

using Kind = TextPiece::Kind;

constexpr Vec2 SHADOW_OFFSET{0, -0.065f};
constexpr float SHADOW_ALPHA = 0.6f;
/// A shadow is one small blurred picture at every size, so its softness grows with the letters.
constexpr std::uint16_t SHADOW_PIXELS_PER_EM = 32;
/// How far accents, outline and shadow may reach out of the lines' boxes, in ems.
constexpr float OVERHANG = 0.5f;

float ShareOf(Align align) {
    return align == Align::Left ? 0 : align == Align::Center ? 0.5f : 1;
}

float ShareOf(VerticalAlign align) {
    return align == VerticalAlign::Bottom ? 0 : align == VerticalAlign::Middle ? 0.5f : 1;
}

/// Draws in ems, from the bottom left corner of the block of lines.
struct Typesetter {
    Painter& painter;
    const StyledText& text;
    Affine toWorld;
    Vec2 block;
    float alpha;

    /// Visits each piece with its pen and, on a bent line, the turn that sets it on the curve.
    template <class Visit>
    void ForEachPiece(Visit visit) const {
        const float bend = text.style.bend * text.layout.fontSize;
        float baseline = block.y - (LINE_HEIGHT + CAP_HEIGHT) / 2;
        for (const TextLine& line : text.layout.lines) {
            const float left = (block.x - line.width) * ShareOf(text.style.align);
            const Vec2 middle{left + line.width / 2, baseline};
            Vec2 pen{left, baseline};
            for (std::size_t i = line.begin; i < line.end; ++i) {
                const TextPiece& piece = text.shaped.pieces[i];
                if (piece.kind != Kind::Space && piece.kind != Kind::FixedSpace) {
                    const Affine turn = BentPlacement(pen.x + piece.advance / 2 - middle.x, bend);
                    visit(piece, pen + piece.offset, bend == 0 ? toWorld : toWorld * Around(turn, middle));
                }
                pen.x += piece.advance;
            }
            baseline -= LinePitch(text.style);
        }
    }

    /// A placement made about the line's middle, moved to act about that point of the block.
    static Affine Around(const Affine& turn, Vec2 middle) {
        return Affine{{1, 0}, {0, 1}, middle} * turn * Affine{{1, 0}, {0, 1}, -middle};
    }

    /// The colour runs from `top` at the height of a capital to `foot` on the baseline.
    void DrawGlyph(const TextPiece& piece, GlyphKey key, Vec2 pen, const Affine& place, Color top, Color foot) const {
        key.font = piece.font;
        key.index = piece.index;
        const auto [patch, box] = painter.Textures().Find(key);
        auto corners = QuadOf(place, {pen + box.min, pen + box.max}, WHOLE_PICTURE, top);
        if (top != foot) {
            corners[0].color = corners[1].color = Lerp(foot, top, Clamp01(box.min.y / CAP_HEIGHT));
            corners[2].color = corners[3].color = Lerp(foot, top, Clamp01(box.max.y / CAP_HEIGHT));
        }
        painter.DrawPatch(patch, corners);
    }

    void DrawBacking(const GlyphKey& key, Vec2 offset, Color color) const {
        ForEachPiece([&](const TextPiece& piece, Vec2 pen, const Affine& place) {
            if (piece.kind != Kind::Sprite) DrawGlyph(piece, key, pen + offset, place, color, color);
        });
    }

    void DrawFaces(const GlyphKey& key) const {
        const Color top = text.color.WithAlpha(alpha);
        const Color foot = text.style.gradientTo ? Faded(*text.style.gradientTo) : top;
        ForEachPiece([&](const TextPiece& piece, Vec2 pen, const Affine& place) {
            if (piece.kind == Kind::Sprite) {
                const Sprite& sprite = text.shaped.sprites[piece.index];
                painter.DrawSprite(sprite, place, {pen, pen + InlineSpriteSize(sprite)}, Faded(WHITE));
            } else if (piece.color) {
                DrawGlyph(piece, key, pen, place, Faded(*piece.color), Faded(*piece.color));
            } else {
                DrawGlyph(piece, key, pen, place, top, foot);
            }
        });
    }

    Color Faded(Color color) const { return color.WithAlpha(color.a * alpha); }
};

} // namespace

Affine BentPlacement(float foot, float bend) {
    if (bend == 0) return {};
    const float angle = foot * bend;
    const Vec2 along{std::cos(angle), std::sin(angle)};
    const Vec2 onCircle{along.y / bend, (1 - along.x) / bend};
    return {along, {-along.y, along.x}, onCircle - along * foot};
}

void DrawText(Painter& painter, const Affine& toWorld, const Rect& rect, const StyledText& text) {
    if (text.layout.lines.empty()) return;
    const TextStyle& style = text.style;
    const float size = text.layout.fontSize;
    const Vec2 corner =
        rect.min + (rect.Size() - text.layout.extent) * Vec2{ShareOf(style.align), ShareOf(style.vertical)};
    const Typesetter setter{painter, text, toWorld * Affine{{size, 0}, {0, size}, corner}, text.layout.extent / size,
                            text.color.a * text.groupAlpha};
    // A bent line rises or sinks at its ends by as much as the circle's height over half the block.
    const float halfWidth = setter.block.x / 2, bend = std::abs(style.bend * size);
    const float sag = bend == 0 ? 0 : (1 - std::cos(std::min(halfWidth * bend, std::numbers::pi_v<float>))) / bend;
    if (!painter.Shows(setter.toWorld.Bounds({Vec2(-OVERHANG - sag), setter.block + OVERHANG + sag}), setter.alpha))
        return;

    const Vec2 scale = painter.PixelScale(setter.toWorld);
    const std::uint16_t pixelsPerEm = RasterSizeFor(std::max(scale.x, scale.y));
    const auto outline =
        std::uint8_t(std::lround(std::clamp(style.outline, 0.f, 0.5f) * GlyphKey::OUTLINE_STEPS_PER_EM));
    // What lies behind the letters fades faster than they do, or it would darken them on the way out.
    const auto backing = [&](Color color) { return color.WithAlpha(color.a * setter.alpha * setter.alpha); };
    if (style.shadow)
        setter.DrawBacking(
            {.pixelsPerEm = std::min(pixelsPerEm, SHADOW_PIXELS_PER_EM), .outline = outline, .blurred = true},
            SHADOW_OFFSET, backing(BLACK.WithAlpha(SHADOW_ALPHA)));
    if (outline > 0)
        setter.DrawBacking({.pixelsPerEm = pixelsPerEm, .outline = outline}, {0, 0}, backing(style.outlineColor));
    setter.DrawFaces({.pixelsPerEm = pixelsPerEm});
}

} // namespace Quorvel
