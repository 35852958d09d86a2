/*
 * Draws the playing cards as SVG: a large and a small face for each card, and one back for each
 * venue. DrawCards walks the card numbers and adds the pictures to the gallery by name, and the
 * constant at the end registers it as a family. Blank lays the paper under each picture, and the
 * other helpers draw on top in the same units.
 */
#include "art/family.h"
#include "core/defs/games_defs.h"
#include "core/defs/poker_defs.h"

namespace Quorvel::Art {
namespace {

using namespace Casino::PokerDefs;

bool IsRed(int suit) {
    return suit == ID_CARD_SUIT_HEARTS || suit == ID_CARD_SUIT_DIAMONDS;
}

Svg Blank(double scale) {
    Svg svg(126, 176);
    // The border is 1.5 wide and centred on its path, so the inset of .75 puts its outer edge
    // exactly on the picture's: .75 + 124.5 + .75 = 126.
    svg.Scale(scale).Raw(R"svg(<rect x=".75" y=".75" width="124.5" height="174.5" rx="11" fill="url(#paper)"
        stroke="#a79f8c" stroke-width="1.5"/>)svg");
    return svg;
}

void DrawPip(Svg& svg, int suit, Point at, double width) {
    // The width is in hundredths of the shape's own size, so 72 draws it at a scale of 0.72.
    svg.Group(at.x, at.y, 0, width / 100);
    svg.Add(R"svg(<use href="#suit{}" fill="url(#ink{})"/>)svg", suit, IsRed(suit) ? "Red" : "Black").End();
}

/// The ten is squeezed to the width of the other indices.
void DrawIndex(Svg& svg, int value, int suit, Point baseline, double size) {
    const bool ten = value == CARD_VALUE_10;
    // The squeeze follows the translation and the text is anchored in its middle, so the ten stays
    // centred on the baseline point. At size 50 its letters also move 3.125 closer.
    svg.Add(R"svg(<text transform="translate({} {}) scale({} 1)" font-family="Roboto Slab" font-weight="700"
        font-size="{}" letter-spacing="{}" text-anchor="middle" fill="{}">{}</text>)svg",
            baseline.x, baseline.y, ten ? 0.8 : 1, size, ten ? -size / 16 : 0, IsRed(suit) ? "#c2222e" : "#1a1726",
            CARD_VALUES_SHORT[value]);
}

Svg Face(int value, int suit) {
    Svg svg = Blank(1.5);
    if (value >= CARD_VALUE_J && value <= CARD_VALUE_K) {
        constexpr std::array ROBES{"#d02c3a", "#2d4aa8", "#1c8058", "#e0682a"};
        svg.Raw(R"svg(<clipPath id="edge"><rect x="5" y="5" width="116" height="166" rx="7"/></clipPath>
            <g clip-path="url(#edge)"><circle cx="79" cy="112" r="41" fill="#f3d27a" opacity=".3"/>)svg");
        // The first End closes this group and the second the clipped one opened in the raw text,
        // so the index and pip drawn later are not clipped.
        svg.Group(79, 131, 0, 1.04).Add(R"(<use href="#court{}" fill="{}"/>)", value, ROBES[suit]).End().End();
    } else {
        if (value == CARD_VALUE_A)
            svg.Raw(R"svg(<circle cx="78" cy="127" r="41" fill="#f3d27a" fill-opacity=".25" stroke="url(#gold)"
                stroke-width="2.5"/>)svg");
        DrawPip(svg, suit, {78, 127}, value == CARD_VALUE_A ? 62 : 72);
    }
    DrawIndex(svg, value, suit, {29, 47}, 50);
    DrawPip(svg, suit, {28, 73}, 31);
    return svg;
}

Svg SmallFace(int value, int suit) {
    Svg svg = Blank(0.6);
    DrawIndex(svg, value, suit, {63, 79}, 92);
    DrawPip(svg, suit, {63, 130}, 68);
    return svg;
}

struct BackLook {
    const char* light;
    const char* dark;
    const char* pattern; // One tile, 16 wide.
    const char* emblem;  // About 40 wide, around the origin.
};

// A row's position is the number in the picture's name and belongs to the venue of that number. A
// larger TOTAL_CASINOS still compiles, but the added rows would hold null pointers until they are
// filled in.
constexpr std::array<BackLook, Casino::GamesDefs::TOTAL_CASINOS> BACKS{{
    {"#3f63d2", "#182a6e", "M0 8L8 0L16 8L8 16ZM6 8h4M8 6v4",
     "M-17 9L-21-11L-9-2L0-18L9-2L21-11L17 9ZM-17 12H17V17H-17Z"},
    {"#1cb0a8", "#08514f", "M3 3H13V13H3ZM8 0L16 8L8 16L0 8Z",
     "M0-22L6-15H15V-6L22 0L15 6V15H6L0 22L-6 15H-15V6L-22 0L-15-6V-15H-6ZM0-8A8 8 0 1 0 .1-8Z"},
    {"#cf3e50", "#6c1220", "M0 4H16M4 0V16M0 7H16M7 0V16",
     "M0-24L8-10H10V21H-10V-10H-8ZM0-6A6 6 0 1 0 .1-6ZM-5 10V18H-2V10ZM2 10V18H5V10Z"},
    {"#c53ab4", "#45125f", "M8 2L9.5 6.5L14 8L9.5 9.5L8 14L6.5 9.5L2 8L6.5 6.5Z",
     "M0-22L6-8L21-7L10 3L13 18L0 10L-13 18L-10 3L-21-7L-6-8Z"},
    {"#6a4fc0", "#2a1d5c", "M0 8A8 8 0 0 0 16 8M0 0A8 8 0 0 0 8-8M0 16A8 8 0 0 1 16 16",
     "M0-21C6-12 19-5 19 5C19 15 6 17 2 10Q3 17 8 20H-8Q-3 17-2 10C-6 17-19 15-19 5C-19-5-6-12 0-21Z"},
}};

Svg Back(const BackLook& look) {
    Svg svg = Blank(1.5);
    // Starting the pattern at x = 7 puts the middle of a tile on the card's centre: 7 + 3 × 16 + 8
    // = 63. The even-odd rule turns the inner outlines of an emblem into holes.
    svg.Add(R"svg(<radialGradient id="dye" cy=".35" r=".8"><stop stop-color="{0}"/><stop offset="1" stop-color="{1}"/>
        </radialGradient><pattern id="weave" x="7" width="16" height="16" patternUnits="userSpaceOnUse">
        <path d="{2}" fill="none" stroke="#fff" stroke-opacity=".26"/></pattern>
        <rect x="7" y="7" width="112" height="162" rx="6" fill="url(#dye)"/>
        <rect x="13" y="13" width="100" height="150" rx="3" fill="url(#weave)" stroke="#f3d27a" stroke-width="1.6"/>
        <path d="M63 38L104 88L63 138L22 88Z" fill="{1}" stroke="#f3d27a" stroke-width="1.4"/>
        <circle cx="63" cy="88" r="30" fill="url(#dye)" stroke="url(#gold)" stroke-width="3.5"/>
        <path transform="translate(63 88)" d="{3}" fill="url(#gold)" fill-rule="evenodd"/>
        <path d="M7 13Q7 7 13 7H113Q119 7 119 13V40Q60 52 7 84Z" fill="url(#gloss)" opacity=".3"/>)svg",
            look.light, look.dark, look.pattern, look.emblem);
    return svg;
}

void DrawCards(Gallery& gallery) {
    for (int card = 0; card < TOTAL_CARDS; ++card) {
        // Cards are numbered suit by suit, so with 13 values card 15 is value 2 of suit 1.
        const int value = card % TOTAL_CARD_VALUES;
        const int suit = card / TOTAL_CARD_VALUES;
        gallery.Add(fmt::format("card/face_{}", card), Face(value, suit));
        gallery.Add(fmt::format("card/small_{}", card), SmallFace(value, suit));
    }
    for (std::size_t venue = 0; venue < BACKS.size(); ++venue)
        gallery.Add(fmt::format("card/back_{}", venue), Back(BACKS[venue]));
}

const Family CARDS(DrawCards);

} // namespace
} // namespace Quorvel::Art
