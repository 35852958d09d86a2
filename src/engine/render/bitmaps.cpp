/*
 * Plain pixel work on bitmaps of four bytes a pixel, alpha last. The loops that walk from the
 * first pixel to an end pointer rely on rows that follow each other without gaps.
 */
#include "engine/render/bitmaps.h"

#include <algorithm>
#include <cstring>

namespace Quorvel {

Bitmap Premultiplied(Bitmap straight) {
    const std::uint8_t* end = straight.At(0, straight.height);
    for (std::uint8_t* pixel = straight.At(0, 0); pixel != end; pixel += 4) {
        const unsigned alpha = pixel[3];
        if (alpha == 255) continue;
        // Adding 127 rounds to the nearest: 200 at alpha 128 is 25727 / 255, so 100.
        for (int c = 0; c < 3; ++c) pixel[c] = std::uint8_t((pixel[c] * alpha + 127) / 255);
    }
    return straight;
}

Bitmap Halved(const Bitmap& source) {
    Bitmap half((source.width + 1) / 2, (source.height + 1) / 2);
    std::uint8_t* out = half.At(0, 0);
    for (int y = 0; y < source.height; y += 2) {
        const std::uint8_t* upper = source.At(0, y);
        const std::uint8_t* lower = source.At(0, std::min(y + 1, source.height - 1));
        for (int x = 0; x < source.width; x += 2) {
            // The last column of an odd width pairs with itself: at width 5, x = 4 has both left
            // and right at column 4.
            const int left = x * 4, right = std::min(x + 1, source.width - 1) * 4;
            for (int c = 0; c < 4; ++c)
                *out++ =
                    std::uint8_t((upper[left + c] + upper[right + c] + lower[left + c] + lower[right + c] + 2) / 4);
        }
    }
    return half;
}

Bitmap Padded(const Bitmap& source) {
    Bitmap padded(source.width + 2, source.height + 2);
    for (int y = 0; y < padded.height; ++y) {
        // Three source rows become five, taken from rows 0, 0, 1, 2, 2. The source needs at least
        // one pixel each way.
        const int row = std::clamp(y - 1, 0, source.height - 1);
        std::memcpy(padded.At(0, y), source.At(0, row), 4);
        std::memcpy(padded.At(1, y), source.At(0, row), std::size_t(source.width) * 4);
        std::memcpy(padded.At(source.width + 1, y), source.At(source.width - 1, row), 4);
    }
    return padded;
}

bool IsOpaque(const Bitmap& bitmap) {
    const std::uint8_t* end = bitmap.At(0, bitmap.height);
    for (const std::uint8_t* pixel = bitmap.At(0, 0); pixel != end; pixel += 4)
        if (pixel[3] != 255) return false;
    return true;
}

} // namespace Quorvel
