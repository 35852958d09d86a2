#pragma once

#include "platform/png.h"
#include "platform/window.h"

#include <algorithm>
#include <array>
#include <optional>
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
    // What each pass does is its row of `PASS_RULES`. A new pass goes before `COUNT`, and needs its row there.
    enum class Pass { Blended, Opaque, RaiseStencil, LowerStencil, COUNT };
    static constexpr int ANY_STENCIL = -1;

    TextureId texture = 0;
    Pass pass = Pass::Blended;
    int stencil = ANY_STENCIL; // Only pixels with this stencil value are touched.
    int quads = 0;
};

/// How a pass that shows puts its colour on what lies below.
enum class Blend {
    Replace, // Its colour stands in place of what lay below.
    Over,    // Premultiplied over what lies below, so that an alpha of 0 adds light.
};

/// How each pass draws, read by all that must know it: the drawing itself, which builds each pass's shader and sets
/// its blending and stencil from its row, and the comparison of a frame with the last, which keeps a pixel only where
/// it can tell that the pixel comes out as before. A new pass is a new row here, and must, as these do, make its
/// quads' pictures from their corners, texture, stencil and pass alone. A pass that shows may hide what lies below
/// it, wherever its colour is wholly opaque.
struct PassRules {
    Batch::Pass pass;    // The pass whose row this is, so that a row that is missing or out of place is refused.
    bool shows;          // Writes colour; otherwise only the stencil, for what is drawn after it with that stencil.
    Blend blend;         // For a pass that shows.
    bool tinted;         // Its colour is its texture's times its corners'; or else its texture's alone.
    int stencilStep;     // -1, 0 or 1, added to the stencil where the texture's alpha is at least `stencilCutoff`.
    float stencilCutoff; // For a pass that steps the stencil.
};
inline constexpr std::size_t PASS_COUNT = std::size_t(Batch::Pass::COUNT);
inline constexpr std::array<PassRules, PASS_COUNT> PASS_RULES{{
    {.pass = Batch::Pass::Blended, .shows = true, .blend = Blend::Over, .tinted = true},
    {.pass = Batch::Pass::Opaque, .shows = true, .blend = Blend::Replace, .tinted = true},
    {.pass = Batch::Pass::RaiseStencil, .shows = false, .stencilStep = 1, .stencilCutoff = 0.5f},
    {.pass = Batch::Pass::LowerStencil, .shows = false, .stencilStep = -1, .stencilCutoff = 0.5f},
}};
/// Each pass has its row, at its place, and each row can be drawn: a pass either shows or steps the stencil, one step
/// at a time where its texture reaches a cutoff within the texture's range.
consteval bool PassRowsAreWhole() {
    for (std::size_t index = 0; index < PASS_COUNT; ++index) {
        const PassRules& row = PASS_RULES[index];
        if (row.pass != Batch::Pass(index)) return false;
        if (row.shows != (row.stencilStep == 0)) return false;
        if (row.stencilStep < -1 || row.stencilStep > 1) return false;
        if (!row.shows && (row.tinted || !(row.stencilCutoff > 0 && row.stencilCutoff <= 1))) return false;
    }
    return true;
}
static_assert(PassRowsAreWhole(), "each pass needs its row of PASS_RULES, in the order of the passes");
constexpr const PassRules& RulesOf(Batch::Pass pass) {
    return PASS_RULES[std::size_t(pass)];
}

struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Pixels from `x0, y0` up to but not including `x1, y1`, in the target's own coordinates.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool Empty() const { return x0 >= x1 || y0 >= y1; }
    long Area() const { return Empty() ? 0 : long(x1 - x0) * long(y1 - y0); }
    PixelBox Within(const PixelBox& other) const {
        return {std::max(x0, other.x0), std::max(y0, other.y0), std::min(x1, other.x1), std::min(y1, other.y1)};
    }
    bool Holds(const PixelBox& other) const {
        return x0 <= other.x0 && y0 <= other.y0 && x1 >= other.x1 && y1 >= other.y1;
    }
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
    /// From now on draws straight into the window's back buffer, which keeps what was drawn, of that size. Called
    /// again when the window's size changes.
    void DrawInWindow(PixelSize size);

    /// A texture's texels change only through these three, which list it among the changed textures: a frame is
    /// drawn again only where its quads differ from the last frame's or show a changed texture, so a texture written
    /// any other way, drawn into on the GPU for one, must be listed here too or its old picture stays on the screen.
    TextureId CreateTexture(PixelSize size);
    void Upload(TextureId texture, int x, int y, const Bitmap& premultiplied);
    void DeleteTexture(TextureId texture);

    /// Whether a quad of the batch, given by its four corners, leaves every pixel as it was: blended or masking, it
    /// takes its picture only from texels that are wholly clear, or it is tinted wholly clear.
    bool DrawsNothing(const Batch& batch, const GpuVertex* corners) const;

    /// The pixels that a quad covers with wholly opaque colour, if it is upright and untinted by any clearness.
    PixelBox OpaqueCore(const Batch& batch, const GpuVertex* corners, Viewport viewport);

    /// The textures created, written or deleted since the last call.
    std::vector<TextureId> TakeChangedTextures() { return std::exchange(m_changed, {}); }

    /// In each of `regions` of the target, clears to black and draws the batches, which take their quads from
    /// `vertices` in turn; the rest of the target keeps what it had. What an opaque part of a quad hides is left out.
    void DrawFrame(Viewport viewport, std::span<const GpuVertex> vertices, std::span<const Batch> batches,
                   std::span<const Viewport> regions);
    /// Copies the kept picture to the window's back buffer, to be swapped in.
    void Show();
    Bitmap Read(Viewport viewport);
    /// What the window's back buffer holds, which is what it shows once the changed parts are copied.
    Bitmap ReadWindow(Viewport viewport);
    /// Has the graphics driver give the window's back buffer its size, which it does at the first use of the buffer
    /// after a swap, by reading one pixel of it.
    void TakeWindowSize();
    void Finish();

private:
    Bitmap ReadFrom(unsigned framebuffer, Viewport viewport);
    void ReserveIndices(std::size_t quads);
    void UseBatch(const Batch& batch);
    void DrawParts(Viewport viewport, std::span<const GpuVertex> vertices, std::span<const Batch> batches,
                   std::span<const Viewport> regions);
    /// Binds what a region is drawn in and clears the region; masked batches need a stencil buffer, which costs the
    /// software drivers much on every pixel, so only regions that use it have it.
    void BeginRegion(const Viewport& region, bool masked);
    /// Brings the regions drawn with a stencil buffer into the picture the frame is kept in.
    void CopyMasked(std::span<const Viewport> regions);
    unsigned MakeColor(PixelSize size);
    /// The largest rectangle of a texture's part between two corners whose texels, and those filtered with them, are
    /// all opaque, in the texture's own coordinates from 0 to 1.
    std::optional<std::array<float, 4>> OpaqueTexels(TextureId texture, std::array<float, 4> uv);
    void ForgetCores(TextureId texture, PixelBox written);

    /// A framebuffer of the game's own: a colour picture, and a stencil buffer with it where masks are drawn.
    struct Target {
        unsigned framebuffer = 0;
        unsigned color = 0;   // A texture, unless the picture is another target's.
        unsigned stencil = 0; // A renderbuffer.
        PixelSize size;
        bool ownsColor = false;
    };
    void MakeMaskedTarget(PixelSize size, unsigned sharedColor);

    std::array<unsigned, PASS_COUNT> m_programs{}; // Each pass's shader, built from its row.
    std::size_t m_indexedQuads = 0;
    unsigned m_quadIndices = 0; // Of every quad in turn.
    Target m_main;              // What frames are kept in: none of these when it is the window's back buffer.
    Target m_masked; // The main picture with a stencil buffer, or a picture of its own copied into the window.
    bool m_inWindow = false;
    PixelSize m_targetSize;
    std::vector<TextureId> m_changed;

    /// For each block of 4 by 4 texels of a texture, whether any of them may show: written with anything but clear
    /// texels, or not written at all.
    struct Coverage {
        static constexpr int BLOCK = 4;
        PixelSize blocks;
        PixelSize texels;
        std::vector<std::uint8_t> shows;
        std::vector<std::uint8_t> opaque; // Whether all its texels are wholly opaque.
    };
    std::unordered_map<TextureId, Coverage> m_coverage;

    /// The opaque rectangles found in the parts of textures that quads take their pictures from.
    struct CoreKey {
        TextureId texture;
        std::array<std::uint32_t, 4> uv;
        bool operator==(const CoreKey&) const = default;
    };
    struct CoreHash {
        std::size_t operator()(const CoreKey& key) const {
            std::uint64_t hash = key.texture * 0x9e3779b97f4a7c15u;
            for (const std::uint32_t word : key.uv) hash = (hash ^ word) * 0x100000001b3u;
            return std::size_t(hash ^ hash >> 29);
        }
    };
    struct Core {
        PixelBox texels; // The part looked at.
        std::optional<std::array<float, 4>> opaque;
    };
    std::unordered_map<CoreKey, Core, CoreHash> m_cores;
};

} // namespace Quorvel::Platform
