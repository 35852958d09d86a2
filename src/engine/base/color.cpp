/*
 * Reads a colour from hexadecimal text and gives none if a character or the number of digits does
 * not fit.
 */
#include "engine/base/color.h"

#include <charconv>

namespace Quorvel {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    switch (text.size()) {
    // Doubles each digit: "#fa0" gives 0xff0000 + 0xaa00 + 0 = 0xffaa00.
    case 3: return Hex((value & 0xf00) * 0x1100 + (value & 0xf0) * 0x110 + (value & 0xf) * 0x11);
    case 6: return Hex(value);
    case 8: return Hex(value >> 8, float(value & 255) / 255);
    default: return std::nullopt;
    }
}

} // namespace Quorvel
