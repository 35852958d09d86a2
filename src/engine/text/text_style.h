#pragma once

#include "engine/base/color.h"

#include <optional>

namespace Quorvel {

/// `Fallback` is never chosen by a style: it draws the letters that the other three lack, such as Chinese and Japanese.
enum class Font { Regular, Bold, Slab, Fallback };
enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    float size = 32; // In canvas units. The text shrinks from here until it fits its rectangle.
    Color color = Color::Hex(0xfff6e0);
    Font font = Font::Bold;
    Align align = Align::Center;
    VerticalAlign vertical = VerticalAlign::Middle;
    bool wrap = false;
    bool upperCase = false;
    std::optional<Color> gradientTo = {}; // The colour at the foot of each line.
    float outline = 0;                    // Its width, as a share of the size; about 0.06 looks right.
    Color outlineColor = Color::Hex(0x0f0c1d);
    bool shadow = false;
    float letterSpacing = 0; // As a share of the size.
    float lineSpacing = 1;
    float bend = 0; // Sets each line on a circle of this curvature, 1 / its radius in canvas units; above 0 the
                    // ends rise, as along the lower rim of a round table.
};

} // namespace Quorvel
