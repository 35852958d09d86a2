/*
 * Turns PNG data into tightly packed RGBA bitmaps and back, with SDL surfaces in between.
 * DecodePng has HeaderFits check the size in the header first, so a huge picture is refused before
 * memory is taken for its pixels.
 */
#include "platform/png.h"

#include <SDL_image.h>
#include <cstring>
#include <memory>

namespace Quorvel::Platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

bool HeaderFits(std::string_view bytes, int maxSide) {
    // The length is given because the text holds zero bytes, at which it would otherwise end.
    constexpr std::string_view START{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
    if (bytes.size() < START.size() + 8 || !bytes.starts_with(START)) return false;
    std::uint32_t sides[2];
    std::memcpy(sides, bytes.data() + START.size(), sizeof sides);
    // PNG stores its sides big-endian. In 64 bits a side of 2^31 or more stays a large number
    // instead of turning negative and passing.
    return std::int64_t{SDL_SwapBE32(sides[0])} <= maxSide && std::int64_t{SDL_SwapBE32(sides[1])} <= maxSide;
}

} // namespace

std::optional<Bitmap> DecodePng(std::string_view bytes, int maxSide) {
    if (!HeaderFits(bytes, maxSide)) return {};
    // The 1 has SDL_image close the stream.
    Surface surface(IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, "PNG"), SDL_FreeSurface);
    // A failed conversion leaves the surface null, which the next check catches.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) return {};

    Bitmap bitmap(surface->w, surface->h);
    const auto* rows = static_cast<const std::uint8_t*>(surface->pixels);
    // Rows are copied singly because a surface's pitch may be more than four bytes per pixel.
    for (int y = 0; y < bitmap.height; ++y)
        std::memcpy(bitmap.At(0, y), rows + std::size_t(y) * surface->pitch, std::size_t(bitmap.width) * 4);
    return bitmap;
}

bool WritePng(const std::filesystem::path& path, const Bitmap& bitmap) {
    // The surface borrows the bitmap's pixels and does not free them.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.bytes.data()),
                                                             bitmap.width, bitmap.height, 32, bitmap.width * 4,
                                                             SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace Quorvel::Platform
