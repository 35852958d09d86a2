#pragma once

#include "engine/text/shaping.h"

namespace Quorvel {

/// The height of one line in ems, with its capitals in the middle.
inline constexpr float LINE_HEIGHT = 1.12f;

struct TextLine {
    std::size_t begin = 0; // Its pieces are those from `begin` up to `end`.
    std::size_t end = 0;
    float width = 0; // In ems.
};

struct TextLayout {
    std::vector<TextLine> lines;
    float fontSize = 0;
    Vec2 extent{0, 0};
};

/// From one baseline to the next, in ems.
float LinePitch(const TextStyle& style);

/// Breaks lines between words, if the style wraps and `width` is above 0. A word is never broken.
TextLayout LayOutText(const ShapedText& text, const TextStyle& style, float fontSize, float width);
/// The layout at the largest size, up to the style's, that fits the room. A side of 0 sets no limit.
TextLayout FitText(const ShapedText& text, const TextStyle& style, Vec2 room);

} // namespace Quorvel
