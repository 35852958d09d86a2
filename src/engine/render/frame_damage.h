#pragma once

#include "platform/gpu.h"

#include <functional>
#include <span>
#include <vector>

namespace Quorvel {

/// Finds where a frame differs from the one before it by comparing their quads, so that only those places of a
/// kept target are drawn again. A pixel that no unmatched quad of either frame touches is covered by the same quads
/// in the same order in both, and so comes out the same; so does one where an unmatched quad lies under the opaque
/// middle of a quad drawn after it.
class FrameDamage {
public:
    /// Rectangles of the target, in pixels, that the new frame must be drawn in: none when it looks as the last, the
    /// whole target when there is nothing to keep. `changedTextures` were written since the last frame, so whatever
    /// shows them changed too. A quad that `drawsNothing` over any pixel is no change, wherever it moves.
    /// `opaqueCore` gives the pixels a quad covers with wholly opaque colour, whatever lies below it; a change under
    /// them shows nowhere.
    using DrawsNothing = std::function<bool(const Platform::Batch&, const Platform::GpuVertex* corners)>;
    using OpaqueCore = std::function<Platform::PixelBox(const Platform::Batch&, const Platform::GpuVertex* corners)>;
    std::vector<Platform::Viewport> Compare(Platform::PixelSize target, Platform::Viewport viewport,
                                            std::span<const Platform::GpuVertex> vertices,
                                            std::span<const Platform::Batch> batches,
                                            std::span<const Platform::TextureId> changedTextures,
                                            const DrawsNothing& drawsNothing = {}, const OpaqueCore& opaqueCore = {});
    /// The next frame is drawn whole.
    void Forget() { m_known = false; }

    /// More rectangles than this are merged, as each one draws every batch that reaches into it again.
    static constexpr std::size_t MOST_RECTANGLES = 16;

private:
    struct Quad {
        Platform::TextureId texture;
        Platform::Batch::Pass pass;
        int stencil;
        std::uint32_t first; // Its first vertex.
    };

    std::vector<Platform::GpuVertex> m_vertices;
    std::vector<Quad> m_quads;
    Platform::PixelSize m_target;
    Platform::Viewport m_viewport;
    bool m_known = false;
};

} // namespace Quorvel
