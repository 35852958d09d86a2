#pragma once

#include "engine/base/color.h"

#include <string>
#include <vector>

namespace Quorvel {

/// A stretch of text in one weight and colour, or else one inline sprite.
struct TextSpan {
    std::string text;
    std::string sprite;
    bool bold = false;
    std::optional<Color> color;
};

/// The tag that stands for a "<" that opens no tag.
inline constexpr std::string_view ESCAPED_LESS_THAN = "<lt>";

/// Splits a label's text at its tags. Whatever is not a known tag stays as text.
std::vector<TextSpan> ParseMarkup(std::string_view text, bool upperCase);

} // namespace Quorvel
