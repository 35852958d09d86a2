/*
 * Reads each shipped font at its first use and keeps the bytes in a static array, so the views
 * handed out stay valid.
 */
#include "engine/text/font_file.h"

#include "engine/base/console.h"
#include "engine/device/device.h"

#include <array>

namespace Quorvel {

std::string_view FontFile(Font font) {
    constexpr std::array PATHS{"fonts/regular.ttf", "fonts/bold.ttf", "fonts/slab.otf", "fonts/fallback.ttf"};
    static std::array<std::optional<std::string>, PATHS.size()> files;
    auto& file = files[std::size_t(font)];
    if (!file) {
        // A failed read is kept as an empty string, so it is reported once and not tried again.
        file = Device::ReadShipped(PATHS[std::size_t(font)]).value_or("");
        if (file->empty()) Console::Error("Missing font \"{}\"", PATHS[std::size_t(font)]);
    }
    return *file;
}

} // namespace Quorvel
