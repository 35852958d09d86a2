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
///
/// All of it rests on one assumption: a quad's picture is wholly given by its corners, its texture and whether that
/// was written since the last frame, its pass and its stencil. What would break it, and where:
/// - a shader that reads anything else, such as the time (the shaders, in gpu.cpp);
/// - a texture whose texels change without being listed as changed, drawn into on the GPU for one (`Gpu::Upload`);
/// - a picture whose pixels change without its revision being raised, as it is then never uploaded (`SpriteData`);
/// - a pass that draws otherwise than its row of `PASS_RULES` says, such as a new way of blending.
/// `DrawingTest.RandomScenesDrawnWhereTheyChangedEqualThemDrawnWhole` draws frames both ways and compares them.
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
        std::uint32_t first;           // Its first vertex.
        std::uint64_t hash;            // Of all the above but `first`, and of its corners.
        Platform::PixelBox box;        // Every pixel of the target it can touch.
        std::int8_t drawsNothing = -1; // Asked only of quads that changed, once: -1 until then.
    };
    struct Frame {
        std::vector<Platform::GpuVertex> vertices;
        std::vector<Quad> quads;
    };

    using Cores = std::vector<std::pair<std::size_t, Platform::PixelBox>>; // Opaque middles, by the quad's place.
    using Entry = std::pair<std::uint64_t, std::size_t>;                   // A quad's hash and its place.

    /// Whether so much of the middle of the two frames has no equal anywhere in the other that it would be drawn
    /// whole: a cheap look that spares the pairing in order when nearly everything changed.
    template <typename LeavesAll>
    bool MostlyChanged(std::size_t head, std::size_t oldEnd, std::size_t newEnd, const Cores& oldCores,
                       const Cores& newCores, const LeavesAll& leavesAll);

    Frame m_last;  // The frame compared last.
    Frame m_spare; // The one before it while a frame is compared, and then only its memory.
    // Kept between frames, as the memory is what the comparison of a busy frame would spend most on otherwise.
    std::vector<Platform::TextureId> m_written;
    std::vector<Entry> m_oldIndex, m_newIndex;
    std::vector<std::uint32_t> m_seen;
    std::vector<std::uint8_t> m_cells;
    Platform::PixelSize m_target;
    Platform::Viewport m_viewport;
    bool m_known = false;
};

} // namespace Quorvel
