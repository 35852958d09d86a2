/*
 * Draws the small chips that lie on the poker table, five for the pot and three position markers,
 * as 96-unit pictures. Both kinds start from DrawDisc, which paints the shadow, edge and face and
 * leaves its group open. The caller adds the decoration around that centre and closes the group as
 * it hands the picture to the gallery.
 */
#include "art/family.h"

#include <array>

namespace Quorvel::Art {
namespace {

struct Shades {
    const char* light;
    const char* body;
    const char* dark;
};

constexpr double SIDE = 96;

/// A disc with a visible edge, centred on the open group.
void DrawDisc(Svg& svg, const Shades& shades) {
    // A gradient is never painted by itself, so it can stand outside a defs element.
    svg.Add(R"(<linearGradient id="body" x2="0" y2="1"><stop stop-color="{}"/><stop offset=".7" stop-color="{}"/>
            </linearGradient>)",
            shades.light, shades.body);
    // The centre sits 4 units high to leave room below: the edge ends at 44 + 6 + 40 = 90 of 96.
    svg.Group(SIDE / 2, SIDE / 2 - 4);
    svg.Raw(R"svg(<circle cy="7" r="40" opacity=".55" filter="url(#blur2)"/>)svg");
    svg.Add(R"svg(<circle cy="6" r="40" fill="{}"/><circle r="40" fill="url(#body)"/>)svg", shades.dark);
}

void DrawPokerTableChips(Gallery& gallery) {
    constexpr std::array<Shades, 5> PILES{{{"#f0555f", "#c9212f", "#74101a"},
                                           {"#5a9bf5", "#2266cf", "#123a80"},
                                           {"#f6c24f", "#d9921a", "#86530a"},
                                           {"#a873ee", "#7a3cc8", "#451d7a"},
                                           {"#565a68", "#24262e", "#0a0b0f"}}};
    for (size_t pile = 0; pile < PILES.size(); ++pile) {
        Svg svg(SIDE, SIDE);
        DrawDisc(svg, PILES[pile]);
        // Six inserts of 24 degrees, one every 60, leave gaps of 36.
        for (int i = 0; i < 6; ++i)
            svg.Add(R"(<path d="{}" fill="#fff6e0"/>)", Sector({0, 0}, 29, 40, i * 60 - 12, i * 60 + 12));
        // With half its width of 1.4 the ring reaches exactly 40, the radius of the disc.
        svg.Add(R"svg(<circle r="39.3" fill="none" stroke="{0}" stroke-width="1.4"/>
                <circle r="24" fill="url(#ivory)" stroke="url(#gold)" stroke-width="3"/>
                <path d="M0-15C5-7 14-3 14 4a7 7 0 0 1-12 4l3 7H-5l3-7a7 7 0 0 1-12-4C-14-3-5-7 0-15Z" fill="{1}"/>)svg",
                PILES[pile].dark, PILES[pile].body);
        gallery.Add(fmt::format("poker/table/pot_chip_{}", pile), svg.End());
    }

    // The dealer's, the small blind's and the big blind's.
    constexpr std::array<Shades, 3> MARKERS{
        {{"#ffffff", "#e9dcbb", "#8f8162"}, {"#5a9bf5", "#2259b8", "#123a80"}, {"#ffd966", "#e0961a", "#86530a"}}};
    // The index goes into the name, so the order of the markers must stay.
    for (size_t marker = 0; marker < MARKERS.size(); ++marker) {
        Svg svg(SIDE, SIDE);
        DrawDisc(svg, MARKERS[marker]);
        svg.Add(R"svg(<circle r="38" fill="none" stroke="url(#gold)" stroke-width="4"/>
                <circle r="33" fill="none" stroke="{}" stroke-width="1.5" opacity=".6"/>
                <path d="M-31-6a31.5 31.5 0 0 1 62 0Q0-16-31-6Z" fill="url(#gloss)"/>)svg",
                MARKERS[marker].dark);
        gallery.Add(fmt::format("poker/table/game_chip_{}", marker), svg.End());
    }
}
const Family POKER_TABLE_CHIPS(DrawPokerTableChips);

} // namespace
} // namespace Quorvel::Art
