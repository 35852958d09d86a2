#pragma once

#include "engine/render/painter.h"
#include "platform/gpu.h"

#include <optional>

namespace Quorvel {

/// One frame's geometry, clipped and grouped into batches. The clips and masks are those of `Painter`.
class QuadList {
public:
    void Begin(Vec2 worldSize, float pixelsPerUnit);
    float PixelsPerUnit() const { return m_pixelsPerUnit; }

    /// A mask's shape counts however transparent its colour is.
    bool Shows(const Rect& world, float alpha) const {
        return (alpha >= FAINTEST || m_shapeStart) && world.Overlaps(m_clips.back());
    }
    /// An opaque quad over the whole view, outside any clip or mask, hides and so drops everything before it.
    void Add(const Patch& patch, const std::array<Vertex, 4>& corners, Blend blend);

    void PushClip(const Rect& world);
    void PopClip();
    void BeginMaskShape() { m_shapeStart = m_batches.size(); }
    void PushMask();
    void PopMask();
    void SetMaskInverted(bool inverted) { m_inverted = inverted; }

    std::span<const Platform::GpuVertex> Vertices() const { return m_vertices; }
    std::span<const Platform::Batch> Batches() const { return m_batches; }

private:
    static constexpr float FAINTEST = 0.5f / 255;

    bool HidesView(const Patch& patch, const std::array<Vertex, 4>& corners, Blend blend) const;
    void AddClipped(const Patch& patch, const std::array<Vertex, 4>& corners, Blend blend);
    void Append(const Patch& patch, const std::array<Vertex, 4>& corners, Blend blend);
    void EndMaskShape(Platform::Batch::Pass pass);

    std::vector<Platform::GpuVertex> m_vertices;
    std::vector<Platform::Batch> m_batches;
    std::vector<Rect> m_clips; // The first is the view.
    Vec2 m_toViewport{1, 1};
    float m_pixelsPerUnit = 1;
    std::optional<std::size_t> m_shapeStart; // The first batch of the mask shape being drawn.
    int m_maskDepth = 0;
    bool m_inverted = false;
};

Rect BoundsOf(const std::array<Vertex, 4>& corners);
float HighestAlpha(const std::array<Vertex, 4>& corners);

} // namespace Quorvel
