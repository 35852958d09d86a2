/*
 * Holds the shared colours and the text styles built on them, so that the kit's builders and the
 * screens draw from one set. Each style is a `constexpr` function that takes a size and an
 * alignment and returns a `TextStyle`, leaving at its default whatever it does not name. Callers
 * that want sizes to follow the art's scale multiply before the call, as the ribbon and the bubble
 * do.
 */
#pragma once

#include "engine/text/text_style.h"

namespace Quorvel::Casino {

namespace Palette {
// Also the ink of text on light surfaces, through `Styles::Ink`.
inline constexpr Color NIGHT = Color::Hex(0x262040);
// At an alpha of 0.7 it is the track of a scrollbar.
inline constexpr Color NIGHT_DEEP = Color::Hex(0x0f0c1d);
inline constexpr Color LAVENDER = Color::Hex(0xb9addf);
inline constexpr Color GOLD_LIGHT = Color::Hex(0xfff0b8);
// The default tint of glows and rays, and the colour of a scrollbar's handle.
inline constexpr Color GOLD = Color::Hex(0xe6b94f);
inline constexpr Color GOLD_DARK = Color::Hex(0xa8741f);
inline constexpr Color FELT = Color::Hex(0x17895a);
inline constexpr Color FELT_DEEP = Color::Hex(0x042a1c);
inline constexpr Color RED = Color::Hex(0xc2222e);
inline constexpr Color IVORY = Color::Hex(0xfff6e0);
inline constexpr Color GAIN = Color::Hex(0x6fe39a);
inline constexpr Color LOSS = Color::Hex(0xff7a80);
inline constexpr Color DIAMOND = Color::Hex(0x8fdcff);
/// Laid over the screen behind a dialog.
inline constexpr Color SHADE = Color::Hex(0x07050f, 0.72f);
} // namespace Palette

/// The game's kinds of text. Sizes are in canvas units.
namespace Styles {

// Sets neither wrapping nor a colour, so both stay at the defaults of `TextStyle`.
constexpr TextStyle Plain(float size, Align align = Align::Center) {
    return {.size = size, .align = align};
}
/// Captions and other text of second rank.
constexpr TextStyle Muted(float size, Align align = Align::Center) {
    return {.size = size, .color = Palette::LAVENDER, .align = align};
}
constexpr TextStyle Paragraph(float size, Align align = Align::Center) {
    // Wraps, so the label's width decides the line breaks; it is also the one style here that
    // picks its own font.
    return {.size = size, .font = Font::Regular, .align = align, .wrap = true};
}
/// For ivory panels and bubbles.
constexpr TextStyle Ink(float size, Align align = Align::Center) {
    // Wraps as well, since a bubble's text is laid out in a box of fixed width.
    return {.size = size, .color = Palette::NIGHT, .align = align, .wrap = true};
}
constexpr TextStyle Heading(float size, Align align = Align::Center) {
    // The capitals come from the style, so the text itself can be written in normal case. Ribbon
    // titles use this.
    return {.size = size, .align = align, .upperCase = true, .shadow = true, .letterSpacing = 0.03f};
}
constexpr TextStyle Gold(float size, Align align = Align::Center) {
    // Runs from `GOLD_LIGHT` to a darker gold. A caller that replaces only `color` still has the
    // gradient's other end.
    return {
        .size = size, .color = Palette::GOLD_LIGHT, .align = align, .gradientTo = Color::Hex(0xd49c33), .shadow = true};
}
/// Readable on any picture.
constexpr TextStyle Outlined(float size, Align align = Align::Center) {
    // The outline keeps the letters apart from light and dark backgrounds alike.
    return {.size = size, .align = align, .outline = 0.07f, .shadow = true};
}

} // namespace Styles
} // namespace Quorvel::Casino
