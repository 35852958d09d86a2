#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace Quorvel::Platform {

/// Red, green, blue and alpha bytes, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;

    Bitmap() = default;
    Bitmap(int w, int h, std::uint8_t fill = 0) : width(w), height(h), bytes(std::size_t(w) * h * 4, fill) {}

    std::uint8_t* At(int x, int y) { return bytes.data() + (std::size_t(y) * width + x) * 4; }
    const std::uint8_t* At(int x, int y) const { return bytes.data() + (std::size_t(y) * width + x) * 4; }
};

/// Gives none for damaged data, or, without decoding it, for a picture larger than `maxSide`.
std::optional<Bitmap> DecodePng(std::string_view bytes, int maxSide);
bool WritePng(const std::filesystem::path& path, const Bitmap& bitmap);

} // namespace Quorvel::Platform
