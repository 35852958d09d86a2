#pragma once

#include "engine/render/atlas_page.h"
#include "engine/render/patch.h"
#include "engine/render/picture_decoder.h"
#include "engine/render/sprite.h"
#include "engine/text/glyphs.h"

#include <unordered_map>

namespace Quorvel {

/// Keeps what is being drawn in textures, and lets go of the rest.
///
/// Small pictures and glyphs share one atlas page, so they batch in any order. When it is full a fresh page takes
/// over, and whatever is still in use moves there as it is drawn. Large and changing pictures have their own
/// textures. A picture that is drawn small is replaced by a shrunk copy, so that it does not shimmer. Baked pictures
/// are decoded ahead on another thread as soon as a sprite holds them. A frame decodes only a little itself, so a
/// picture that is first drawn in the frame that made its sprite may be left out for a frame or two, unless frames
/// wait for their pictures.
class TextureCache {
public:
    struct PlacedGlyph {
        Patch patch;
        Rect box; // Around the pen, in ems.
    };

    explicit TextureCache(Platform::Gpu& gpu);

    Patch White();
    /// `screenPixels` is the size that the whole picture would have on the screen.
    Patch Find(SpriteData& sprite, Vec2 screenPixels);
    PlacedGlyph Find(const GlyphKey& glyph);

    /// Call it once the frame is with the GPU.
    void EndFrame();
    /// Waiting, a frame draws each picture at its own size, making what the other thread has not made yet itself:
    /// what it shows then hangs on what it draws alone, never on how far the other thread has got. The game's frames
    /// never wait; the driver's do, so that a picture is the same on a busy machine as on an idle one.
    void WaitForPictures(bool on) { m_waits = on; }
    /// For tests: the other thread starts no picture, as on a machine too busy to give it a moment.
    void HoldDecoder(bool held) { m_ahead.Hold(held); }
    /// How many pictures of the last ended frame were drawn at another size, or left out, while theirs was being
    /// made.
    int StandIns() const { return m_lastStandIns; }

private:
    struct Packed {
        Bitmap padded; // Kept for the move to the next page.
        Vec2 extent{0, 0};
        Rect box;
        Patch patch;
        int page = -1;
        std::int64_t lastDrawn = 0;
    };
    struct Single {
        Patch patch;
        std::size_t bytes = 0;
        int revision = 0;
        std::int64_t lastDrawn = 0;
    };
    struct Decoded {
        std::uint64_t sprite;
        Bitmap pixels;
        std::int64_t frame;
    };

    std::optional<Patch> Cached(const SpriteData& sprite, int level);
    Patch FindChanging(const SpriteData& sprite);
    Patch AddSingle(std::uint64_t key, const Bitmap& pixels, Vec2 extent);
    Patch Use(Packed& packed);
    void TurnPage();
    /// None if it is left to the other thread.
    const Bitmap* Decode(SpriteData& sprite);
    /// Whether the frame may decode or shrink so many pixels of the picture itself.
    bool MayWorkHere(const SpriteData& sprite, float area);
    void EvictSingles();
    bool IsCached(const SpriteData& sprite) const;

    Platform::Gpu& m_gpu;
    std::vector<std::unique_ptr<AtlasPage>> m_pages; // The last is current; the others last out the frame.
    std::unordered_map<std::uint64_t, Packed> m_sprites;
    std::unordered_map<std::uint64_t, Packed> m_glyphs;
    std::unordered_map<std::uint64_t, Single> m_singles;
    std::vector<Decoded> m_decoded; // Briefly, as a picture that grows or shrinks asks for one size after another.
    Packed m_white;
    Packed m_clear; // Stands in for a picture that is left out.
    int m_page = 0;
    std::int64_t m_frame = 0;
    PictureDecoder m_ahead;
    int m_standIns = 0;
    int m_lastStandIns = 0;
    float m_frameWork = 0;
    bool m_waits = false;
    // The frame each left-out picture was first left out, until it is drawn at its own size.
    std::unordered_map<std::uint64_t, std::int64_t> m_waitingSince;
};

} // namespace Quorvel
