#pragma once

#include "engine/render/sprite.h"
#include "engine/text/text_style.h"

#include <vector>

namespace Quorvel {

/// One glyph or inline sprite. Lengths are in ems.
struct TextPiece {
    enum class Kind {
        Glyph,
        Hyphen, // A glyph after which a line may break.
        Sprite,
        Space, // A line may break here, and then it takes no room.
        FixedSpace,
        NewLine,
    };

    Kind kind = Kind::Glyph;
    Font font = Font::Regular;
    std::uint16_t index = 0; // Of the glyph in its font, or of the sprite in `ShapedText::sprites`.
    float advance = 0;
    Vec2 offset{0, 0};
    std::optional<Color> color;
};

/// A text as a kerned row of pieces, which holds for any size and width.
struct ShapedText {
    std::vector<TextPiece> pieces;
    std::vector<Sprite> sprites;
};

/// In ems.
Vec2 InlineSpriteSize(const Sprite& sprite);

ShapedText Shape(std::string_view markup, const TextStyle& style);

/// Whether one of the fonts has a letter for it. Control characters have none.
bool CanDraw(char32_t character);
/// A text for a label that shows `bytes` as they are, such as a path, which may hold anything: tags are not read, and
/// what no font can draw is written as its code, "\x0A" for a byte or a control character, "\u{E01}" for a letter, so
/// that none of it is lost.
std::string Verbatim(std::string_view bytes);

} // namespace Quorvel
