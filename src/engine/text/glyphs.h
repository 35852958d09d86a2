#pragma once

#include "engine/base/math.h"
#include "engine/render/bitmaps.h"
#include "engine/text/text_style.h"

namespace Quorvel {

/// One picture of a glyph.
struct GlyphKey {
    static constexpr float OUTLINE_STEPS_PER_EM = 256;

    Font font = Font::Regular;
    std::uint16_t index = 0;
    std::uint16_t pixelsPerEm = 0;
    std::uint8_t outline = 0; // How far the shape is grown.
    bool blurred = false;

    /// Different for each key.
    std::uint64_t Hash() const {
        return std::uint64_t(font) << 48 | std::uint64_t(index) << 32 | std::uint64_t(pixelsPerEm) << 16 |
               std::uint64_t(outline) << 8 | std::uint64_t(blurred);
    }
};

struct GlyphPicture {
    Bitmap pixels; // Premultiplied white, with a clear margin.
    Rect box;      // Around the pen, in ems.
};

/// The size to rasterise at for text of that size on the screen. The sizes are half an octave apart, so a scale
/// tween needs few of them, and somewhat too large, so letters are sharp wherever they fall between pixels.
std::uint16_t RasterSizeFor(float screenPixelsPerEm);

GlyphPicture Rasterise(const GlyphKey& key);

} // namespace Quorvel
