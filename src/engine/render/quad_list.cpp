/*
 * Collects a frame's quads as vertices in viewport coordinates, and as batches that each cover a
 * run of consecutive quads. `Add` drops a quad that would not show, empties both lists if the quad
 * hides all that came before, and then passes it to `Append`, by way of `AddClipped` if it crosses
 * the clip. The clip stack, the mask depth and the open mask shape decide how later quads are cut
 * and batched. `Begin` must come first in a frame, as it resets them and puts the view at the
 * bottom of the stack.
 */
#include "engine/render/quad_list.h"

#include <algorithm>

namespace Quorvel {
namespace {

using Platform::Batch;

/// Each of four cuts adds one corner to a convex quad, and at most half as many again to a twisted one.
struct Polygon {
    // Growing by half at each cut, 4 corners become at most 6, 9, 13 and then 19.
    std::array<Vertex, 20> corners;
    int count = 0;
};

/// Keeps the part where `side * (position[axis] - limit)` is not negative.
void Cut(const Polygon& whole, int axis, float limit, float side, Polygon& kept) {
    kept.count = 0;
    for (int i = 0; i < whole.count; ++i) {
        const Vertex& from = whole.corners[i];
        const Vertex& to = whole.corners[(i + 1) % whole.count];
        const float fromDepth = side * (from.position[axis] - limit);
        const float toDepth = side * (to.position[axis] - limit);
        if (fromDepth >= 0) kept.corners[kept.count++] = from;
        if ((fromDepth >= 0) == (toDepth >= 0)) continue;
        // Depths of 3 and -1 put the cut at 3/4 of the edge. Exactly one of the two is negative
        // here, so the divisor cannot be zero.
        const float t = fromDepth / (fromDepth - toDepth);
        kept.corners[kept.count++] = {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t),
                                      Lerp(from.color, to.color, t)};
    }
}

std::uint8_t ToByte(float share) {
    // Rounds to the nearest step, so 0.5 gives 128. A NaN fails the comparison and gives 0.
    return share > 0 ? std::uint8_t(std::min(share, 1.f) * 255 + 0.5f) : 0;
}

// An alpha of 0 is all that marks a vertex as additive. Batches record no blend, so normal and
// additive quads can share one.
std::array<std::uint8_t, 4> Premultiply(Color color, Blend blend) {
    const float alpha = Clamp01(color.a);
    return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha),
            ToByte(blend == Blend::Additive ? 0 : alpha)};
}

/// Whether the convex quad holds the point, on its edges too. A repeated corner makes a triangle of it.
bool Holds(const std::array<Vertex, 4>& corners, Vec2 point) {
    const auto turn = [](Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
    // Twice the signed area. Its sign tells which way the corners go round, so multiplying by it
    // below lets either direction pass.
    float area = 0;
    for (int i = 0; i < 4; ++i) area += turn({0, 0}, corners[i].position, corners[(i + 1) % 4].position);
    // With no area every product below would be zero, and a flat quad would seem to hold any
    // point.
    if (area == 0) return false;
    for (int i = 0; i < 4; ++i)
        if (turn(corners[i].position, corners[(i + 1) % 4].position, point) * area < 0) return false;
    return true;
}

} // namespace

Rect BoundsOf(const std::array<Vertex, 4>& corners) {
    Rect bounds{corners[0].position, corners[0].position};
    for (const Vertex& corner : corners) {
        bounds.min = {std::min(bounds.min.x, corner.position.x), std::min(bounds.min.y, corner.position.y)};
        bounds.max = {std::max(bounds.max.x, corner.position.x), std::max(bounds.max.y, corner.position.y)};
    }
    return bounds;
}

float HighestAlpha(const std::array<Vertex, 4>& corners) {
    return std::max(std::max(corners[0].color.a, corners[1].color.a), std::max(corners[2].color.a, corners[3].color.a));
}

void QuadList::Begin(Vec2 worldSize, float pixelsPerUnit) {
    m_vertices.clear();
    m_batches.clear();
    m_clips = {Rect{worldSize * -0.5f, worldSize * 0.5f}};
    // Maps the view, centred on the origin, to -1..1: for a world 20 wide the factor is 0.1, so x
    // = 10 lands on 1.
    m_toViewport = 2.f / worldSize;
    m_pixelsPerUnit = pixelsPerUnit;
    m_shapeStart.reset();
    m_maskDepth = 0;
    m_inverted = false;
}

void QuadList::Add(const Patch& patch, const std::array<Vertex, 4>& corners, Blend blend) {
    const Rect bounds = BoundsOf(corners);
    if (!Shows(bounds, HighestAlpha(corners))) return;
    if (HidesView(patch, corners, blend)) {
        m_vertices.clear();
        m_batches.clear();
    }
    const Rect& clip = m_clips.back();
    if (clip.Contains(bounds.min) && clip.Contains(bounds.max))
        Append(patch, corners, blend);
    else
        AddClipped(patch, corners, blend);
}

bool QuadList::HidesView(const Patch& patch, const std::array<Vertex, 4>& corners, Blend blend) const {
    const Rect& view = m_clips.front();
    // Emptying the lists inside a mask would lose the batches that raised its stencil, and during
    // a mask shape it would leave `m_shapeStart` beyond the end of the batches.
    if (!patch.opaque || blend != Blend::Normal || m_maskDepth != 0 || m_shapeStart) return false;
    if (m_clips.back().min != view.min || m_clips.back().max != view.max) return false;
    // Compared after rounding, as in `Append`, so an alpha of 0.999 still counts as opaque.
    if (std::ranges::any_of(corners, [](const Vertex& corner) { return ToByte(corner.color.a) < 255; })) return false;
    // A convex quad that holds the view's four corners holds everything between them.
    return std::ranges::all_of(
        std::array{view.min, Vec2{view.max.x, view.min.y}, view.max, Vec2{view.min.x, view.max.y}},
        [&](Vec2 point) { return Holds(corners, point); });
}

void QuadList::AddClipped(const Patch& patch, const std::array<Vertex, 4>& corners, Blend blend) {
    Polygon polygon{{corners[0], corners[1], corners[2], corners[3]}, 4};
    Polygon halfway;
    // Two cuts for each axis bring the result back into `polygon`, ready for the next axis.
    for (int axis = 0; axis < 2; ++axis) {
        Cut(polygon, axis, m_clips.back().min[axis], 1, halfway);
        Cut(halfway, axis, m_clips.back().max[axis], -1, polygon);
    }
    const auto& fan = polygon.corners;
    // Five corners give the quads 0 1 2 3 and 0 3 4 4, the second a triangle by its repeated
    // corner. Fewer than three give none.
    for (int i = 1; i + 1 < polygon.count; i += 2)
        Append(patch, {fan[0], fan[i], fan[i + 1], fan[std::min(i + 2, polygon.count - 1)]}, blend);
}

void QuadList::Append(const Patch& patch, const std::array<Vertex, 4>& corners, Blend blend) {
    bool opaque = patch.opaque;
    for (const Vertex& corner : corners) {
        const Vec2 position = corner.position * m_toViewport;
        const Vec2 uv = patch.origin + corner.uv * patch.span;
        const auto color = Premultiply(corner.color, blend);
        opaque = opaque && color[3] == 255;
        m_vertices.push_back({position.x, position.y, uv.x, uv.y, color});
    }

    const Batch::Pass pass = opaque ? Batch::Pass::Opaque : Batch::Pass::Blended;
    // Inside two masks this is 2, or 1 when inverted: still within the outer mask, but outside the
    // inner one.
    const int stencil = m_maskDepth == 0 ? Batch::ANY_STENCIL : m_maskDepth - (m_inverted ? 1 : 0);
    // The first quad of a mask shape must not join the batch before it. `EndMaskShape` changes
    // whole batches from the shape's start on, so a joined quad would be shown instead of masking.
    Batch* last = m_batches.size() > m_shapeStart.value_or(0) ? &m_batches.back() : nullptr;
    if (last && last->texture == patch.texture && last->pass == pass && last->stencil == stencil)
        ++last->quads;
    else
        m_batches.push_back({patch.texture, pass, stencil, 1});
}

void QuadList::PushClip(const Rect& world) {
    const Rect outer = m_clips.back();
    const Rect inner{{std::max(outer.min.x, world.min.x), std::max(outer.min.y, world.min.y)},
                     {std::min(outer.max.x, world.max.x), std::min(outer.max.y, world.max.y)}};
    // Clips that miss each other, or only touch, become this. Any further clip within it comes out
    // the same, so nested clips stay empty.
    constexpr Rect NOWHERE{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    m_clips.push_back(inner.min.x < inner.max.x && inner.min.y < inner.max.y ? inner : NOWHERE);
}

void QuadList::PopClip() {
    // The view itself stays, as `Add` and `PushClip` read the top of the stack unchecked.
    if (m_clips.size() > 1) m_clips.pop_back();
}

// The shape is tagged with the depth before the change: a second mask is raised from 1, and
// `PopMask` later lowers it from 2.
void QuadList::PushMask() {
    EndMaskShape(Batch::Pass::RaiseStencil);
    ++m_maskDepth;
}

void QuadList::PopMask() {
    EndMaskShape(Batch::Pass::LowerStencil);
    --m_maskDepth;
}

void QuadList::EndMaskShape(Batch::Pass pass) {
    // `value()` throws if no `BeginMaskShape` came first.
    for (Batch& batch : std::span(m_batches).subspan(m_shapeStart.value())) {
        batch.pass = pass;
        batch.stencil = m_maskDepth;
    }
    m_shapeStart.reset();
}

} // namespace Quorvel
