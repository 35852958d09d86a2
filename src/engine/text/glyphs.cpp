/*
 * Turns a glyph key into a small white picture and the box it fills around the pen. Rasterise has
 * one long-lived Rasteriser load the outline through FreeType, grow it if asked and render it to
 * grey coverage. It then copies that into a bitmap with a margin, blurs it if asked and measures
 * the box in ems. RasterSizeFor picks the pixel size that goes into such a key.
 */
#include "engine/text/glyphs.h"

#include "engine/text/font_file.h"

#include <array>
#include <cstring>
#include <ft2build.h>
#include <memory>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

namespace Quorvel {
namespace {

constexpr int BLUR_PASSES = 2;

class Rasteriser {
public:
    Rasteriser() {
        FT_Init_FreeType(&m_library);
        FT_Stroker_New(m_library, &m_stroker);
    }
    Rasteriser(const Rasteriser&) = delete;
    ~Rasteriser() {
        // The stroker belongs to the library and must go first; the faces are freed with the
        // library.
        FT_Stroker_Done(m_stroker);
        FT_Done_FreeType(m_library);
    }

    using Glyph = std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)>;

    /// A bitmap glyph, or none.
    Glyph Render(const GlyphKey& key) {
        FT_Face face = FaceOf(key.font);
        FT_Glyph glyph = nullptr;
        // FreeType returns nonzero on failure, so the chain stops at the first call that fails.
        if (!face || FT_Set_Pixel_Sizes(face, 0, key.pixelsPerEm) ||
            FT_Load_Glyph(face, key.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) || FT_Get_Glyph(face->glyph, &glyph))
            return {nullptr, FT_Done_Glyph};
        if (key.outline > 0) {
            // An outline of 8 at 64 pixels per em gives 8 * 64 / 256 = 2 pixels, passed on as 128
            // because the stroker counts in 64ths.
            const float radius = float(key.outline * key.pixelsPerEm) / GlyphKey::OUTLINE_STEPS_PER_EM;
            FT_Stroker_Set(m_stroker, FT_Fixed(radius * 64), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
            // Takes the outer border only, which renders as the whole grown shape, not as a ring.
            // The call frees the glyph it replaces.
            FT_Glyph_StrokeBorder(&glyph, m_stroker, false, true);
        }
        const bool failed = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true);
        // Owns the glyph even after a failed conversion, which leaves the outline in place to be
        // freed.
        Glyph rendered(glyph, FT_Done_Glyph);
        if (failed) rendered.reset();
        return rendered;
    }

private:
    FT_Face FaceOf(Font font) {
        FT_Face& face = m_faces[std::size_t(font)];
        const std::string_view file = FontFile(font);
        // FreeType does not copy the bytes, so they must outlive the face; FontFile keeps them.
        if (!face)
            FT_New_Memory_Face(m_library, reinterpret_cast<const FT_Byte*>(file.data()), FT_Long(file.size()), 0,
                               &face);
        return face;
    }

    FT_Library m_library = nullptr;
    FT_Stroker m_stroker = nullptr;
    std::array<FT_Face, 4> m_faces{};
};

/// Spreads the picture by one pixel each way, leaving its outermost pixels alone.
void Blur(Bitmap& picture) {
    for (const auto [dx, dy] : {std::array{1, 0}, std::array{0, 1}}) {
        // Each direction reads from a copy, since pixels already written would otherwise leak into
        // their neighbours.
        const Bitmap sharp = picture;
        for (int y = 1; y + 1 < picture.height; ++y) {
            for (int x = 1; x + 1 < picture.width; ++x) {
                // Weights of 1, 2 and 1 in quarters, rounded: a clear pixel beside one of 255
                // becomes (255 + 2) / 4 = 64.
                const int sum = *sharp.At(x - dx, y - dy) + 2 * *sharp.At(x, y) + *sharp.At(x + dx, y + dy);
                std::memset(picture.At(x, y), (sum + 2) / 4, 4);
            }
        }
    }
}

} // namespace

std::uint16_t RasterSizeFor(float screenPixelsPerEm) {
    constexpr std::array<std::uint16_t, 12> SIZES{8, 11, 16, 23, 32, 45, 64, 90, 128, 181, 256, 362};
    // Large letters look sharp without much of a surplus, and would fill the atlas with it.
    const float wanted = std::min(screenPixelsPerEm * 1.35f, screenPixelsPerEm + 16);
    // At 20 pixels per em, 27 are wanted and 32 is given; at 100, 116 and 128. The search leaves
    // out the last size, so whatever exceeds 256 gets 362.
    return *std::find_if(SIZES.begin(), SIZES.end() - 1, [wanted](float size) { return size >= wanted; });
}

GlyphPicture Rasterise(const GlyphKey& key) {
    static Rasteriser rasteriser;
    const Rasteriser::Glyph glyph = rasteriser.Render(key);
    if (!glyph) return {Bitmap(1, 1), {}};
    const auto& rendered = *reinterpret_cast<FT_BitmapGlyph>(glyph.get());
    const int width = int(rendered.bitmap.width), height = int(rendered.bitmap.rows);

    // Each pass spreads the shape by one pixel, so two passes need two, and one more stays clear:
    // 3 in all.
    const int margin = key.blurred ? 1 + BLUR_PASSES : 1;
    Bitmap pixels(width + 2 * margin, height + 2 * margin);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            std::memset(pixels.At(x + margin, y + margin), rendered.bitmap.buffer[y * rendered.bitmap.pitch + x], 4);
    for (int pass = 0; key.blurred && pass < BLUR_PASSES; ++pass) Blur(pixels);

    // FreeType gives the left and top edges from the pen with y upwards, so the bottom is top
    // minus height. The margin counts as part of the box.
    const Vec2 bottomLeft{rendered.left - margin, rendered.top - height - margin};
    const Vec2 topRight = bottomLeft + Vec2{pixels.width, pixels.height};
    return {std::move(pixels), {bottomLeft / float(key.pixelsPerEm), topRight / float(key.pixelsPerEm)}};
}

} // namespace Quorvel
