#include "engine/text/text_layout.h"

namespace Quorvel {
namespace {

using Kind = TextPiece::Kind;

/// Lets a text fit a rectangle that was given its own measured size.
constexpr float TOLERANCE = 1.0005f;

/// The line that starts at `begin`, and where the next one starts; past the last piece if there is no other.
std::pair<TextLine, std::size_t> TakeLine(const std::vector<TextPiece>& pieces, std::size_t begin, float limit,
                                          float letterSpacing) {
    TextLine line{begin, begin, 0};
    std::optional<std::pair<TextLine, std::size_t>> lastBreak;
    float pen = 0;
    for (std::size_t i = begin; i < pieces.size(); ++i) {
        const Kind kind = pieces[i].kind;
        if (kind == Kind::NewLine) return {line, i + 1};
        pen += pieces[i].advance;
        if (kind != Kind::Space) {
            if (pen - letterSpacing > limit && lastBreak) return *lastBreak;
            line = {begin, i + 1, pen - letterSpacing};
        }
        if ((kind == Kind::Space || kind == Kind::Hyphen) && line.end > begin) lastBreak = {line, i + 1};
    }
    return {line, pieces.size() + 1};
}

/// The factor by which a layout would have to shrink, with its lines as they are; 1 if it fits.
float ShrinkToFit(const TextLayout& layout, Vec2 room) {
    float factor = 1;
    for (int axis = 0; axis < 2; ++axis)
        if (room[axis] > 0 && layout.extent[axis] > room[axis] * TOLERANCE)
            factor = std::min(factor, room[axis] / layout.extent[axis]);
    return factor;
}

} // namespace

float LinePitch(const TextStyle& style) {
    return 1.18f * style.lineSpacing;
}

TextLayout LayOutText(const ShapedText& text, const TextStyle& style, float fontSize, float width) {
    TextLayout layout{.fontSize = fontSize};
    if (text.pieces.empty() || fontSize <= 0) return layout;
    const float limit = style.wrap && width > 0 ? width / fontSize * TOLERANCE : INFINITY;
    for (std::size_t begin = 0; begin <= text.pieces.size();) {
        const auto [line, next] = TakeLine(text.pieces, begin, limit, style.letterSpacing);
        layout.lines.push_back(line);
        layout.extent.x = std::max(layout.extent.x, line.width * fontSize);
        begin = next;
    }
    layout.extent.y = (LINE_HEIGHT + float(layout.lines.size() - 1) * LinePitch(style)) * fontSize;
    return layout;
}

TextLayout FitText(const ShapedText& text, const TextStyle& style, Vec2 room) {
    TextLayout best = LayOutText(text, style, style.size, room.x);
    const float factor = ShrinkToFit(best, room);
    if (factor == 1) return best;
    best = LayOutText(text, style, style.size * factor, room.x);
    if (!style.wrap) return best;

    // Smaller letters may need fewer lines, so a size between this one and the full one may fit too.
    float tooLarge = style.size;
    for (int step = 0; step < 8; ++step) {
        TextLayout trial = LayOutText(text, style, (best.fontSize + tooLarge) / 2, room.x);
        if (ShrinkToFit(trial, room) == 1)
            best = std::move(trial);
        else
            tooLarge = trial.fontSize;
    }
    return best;
}

} // namespace Quorvel
