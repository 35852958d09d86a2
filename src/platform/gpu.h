#pragma once

#include "platform/png.h"
#include "platform/window.h"

#include <array>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Quorvel::Platform {

using TextureId = unsigned;

struct GpuVertex {
    float x, y; // From -1 to 1 across the viewport.
    float u, v;
    std::array<std::uint8_t, 4> color; // Premultiplied; an alpha of 0 adds light.
};

/// A run of quads that is drawn in one call.
struct Batch {
    enum class Pass {
        Blended,
        Opaque,
        RaiseStencil, // These two show nothing, and count only where the texture is at least half opaque.
        LowerStencil,
    };
    static constexpr int ANY_STENCIL = -1;

    TextureId texture = 0;
    Pass pass = Pass::Blended;
    int stencil = ANY_STENCIL; // Only pixels with this stencil value are touched.
    int quads = 0;
};

struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// All the OpenGL ES 3 that the game needs. It must not outlive its window, whose context owns what it creates.
class Gpu {
public:
    /// Throws `std::runtime_error` with a one-line reason, as does `DrawOffscreen`.
    Gpu();
    /// From now on draws into a picture of that size instead of the window.
    void DrawOffscreen(PixelSize size);
    /// From now on draws into a picture of the window's size, which keeps what was drawn until `Show` puts it in the
    /// window. Called again when the window's size changes.
    void DrawKept(PixelSize size);

    TextureId CreateTexture(PixelSize size);
    void Upload(TextureId texture, int x, int y, const Bitmap& premultiplied);
    void DeleteTexture(TextureId texture);

    /// Whether a quad of the batch, given by its four corners, leaves every pixel as it was: blended or masking, it
    /// takes its picture only from texels that are wholly clear, or it is tinted wholly clear.
    bool DrawsNothing(const Batch& batch, const GpuVertex* corners) const;

    /// The textures created, written or deleted since the last call.
    std::vector<TextureId> TakeChangedTextures() { return std::exchange(m_changed, {}); }

    /// In each of `regions` of the target, clears to black and draws the batches, which take their quads from
    /// `vertices` in turn; the rest of the target keeps what it had.
    void DrawFrame(Viewport viewport, std::span<const GpuVertex> vertices, std::span<const Batch> batches,
                   std::span<const Viewport> regions);
    /// Copies the kept picture to the window's back buffer, to be swapped in.
    void Show();
    Bitmap Read(Viewport viewport);
    void Finish();

private:
    void ReserveIndices(std::size_t quads);
    void UseBatch(const Batch& batch);
    void DrawBatches(std::span<const Batch> batches);
    void DrawParts(Viewport viewport, std::span<const GpuVertex> vertices, std::span<const Batch> batches,
                   std::span<const Viewport> regions, unsigned clear);
    void MakeTarget(PixelSize size);

    unsigned m_colorProgram = 0;
    unsigned m_stencilProgram = 0;
    std::size_t m_indexedQuads = 0;
    unsigned m_quadIndices = 0; // Of every quad in turn.
    unsigned m_partIndices = 0; // Of the quads that reach into the regions being drawn.
    unsigned m_target = 0;      // The framebuffer drawn into, unless it is the window's own.
    unsigned m_storage[2] = {};
    PixelSize m_targetSize;
    std::vector<TextureId> m_changed;

    /// For each block of 4 by 4 texels of a texture, whether any of them may show: written with anything but clear
    /// texels, or not written at all.
    struct Coverage {
        static constexpr int BLOCK = 4;
        PixelSize blocks;
        PixelSize texels;
        std::vector<std::uint8_t> shows;
    };
    std::unordered_map<TextureId, Coverage> m_coverage;
};

} // namespace Quorvel::Platform
