/*
 * Draws every casino chip as a 192-unit square picture, once in its own colours and once in grey,
 * and puts both in the gallery. DrawChips walks the ids and DrawChip paints one chip from back to
 * front: shadow, edge, face, rim and centre, then the value. The chip id ties the parts together,
 * as it picks the colours, the printed value and the picture's name.
 */
#include "core/defs/chips.h"
#include "art/family.h"
#include "kit/chip_text.h"

namespace Quorvel::Art {
namespace {

using namespace Casino::Chips;

struct ChipLook {
    const char* light;
    const char* body;
    const char* dark;
    /// The millions and the all-in chip have gold inserts and a dark face.
    bool premium = false;
};

// Indexed by chip id, so the order of the rows matters. Too many rows fail to compile, but too few
// leave the last looks with null colour strings.
constexpr std::array<ChipLook, TOTAL_CHIPS_VALUES> LOOKS{{
    {"#b7c4d6", "#8392ab", "#4b566b"},
    {"#43d3cb", "#12a09c", "#085e5e"},
    {"#ff9a52", "#ea661a", "#90370a"},
    {"#5a9bf5", "#2266cf", "#123a80"},
    {"#565a68", "#24262e", "#0a0b0f"},
    {"#a873ee", "#7a3cc8", "#451d7a"},
    {"#f6c24f", "#d9921a", "#86530a"},
    {"#f0555f", "#c9212f", "#74101a"},
    {"#4cd07f", "#169a4e", "#0a552b"},
    {"#ff86c2", "#e0408f", "#861d52"},
    {"#74d8ff", "#1fa6e2", "#0d5d86"},
    {"#bd8252", "#8a4f26", "#4b2810"},
    {"#bfe35a", "#80b21c", "#45650b"},
    {"#4e62d8", "#24309a", "#111650", true},
    {"#cf3a63", "#8f1438", "#4a081c", true},
    {"#25ab86", "#0a6b54", "#04352a", true},
    {"#4a4458", "#1b1824", "#060509", true},
    {"#ff5a4d", "#d3161f", "#700a10", true},
}};
constexpr ChipLook GREY{"#8d8b99", "#666473", "#3a3944"};

constexpr double SIDE = 192;

void DrawChip(Svg& svg, int id, bool grey) {
    const ChipLook& look = grey ? GREY : LOOKS[id];
    const bool allIn = id == CHIP_ALLIN_ID;
    // Grey is tested first, so a greyed chip loses its gold whatever its id.
    const char* insert = grey ? "#b9b7c4" : look.premium ? "#f6d577" : "#fff6e0";
    const char* metal = grey ? "url(#silver)" : "url(#gold)";

    svg.Add(
        R"(<defs><linearGradient id="body" x2="0" y2="1"><stop stop-color="{0}"/><stop offset=".55" stop-color="{1}"/>
        </linearGradient><radialGradient id="deep" cy=".25" r=".85"><stop stop-color="{1}"/><stop offset="1" stop-color="{2}"/>
        </radialGradient></defs>)",
        look.light, look.body, look.dark);
    svg.Group(SIDE / 2, SIDE / 2 - 5);
    // The svg delimiter is needed wherever the markup holds a bracket followed by a quote, as in
    // url(#blur2)", which would end a plain raw string.
    svg.Raw(R"svg(<circle cy="10" r="85" opacity=".55" filter="url(#blur2)"/>)svg");

    // The edge shows below the face, which is what makes a pile countable.
    const auto inserts = [&](double y, const char* extra) {
        for (int i = 0; i < 8; ++i)
            svg.Add(R"(<path d="{}" fill="{}" {}/>)", Sector({0, y}, 66, 86, i * 45 - 8.5, i * 45 + 8.5), insert,
                    extra);
    };
    svg.Add(R"(<circle cy="7" r="86" fill="{}"/>)", look.dark);
    inserts(7, R"(opacity=".6")");
    svg.Raw(R"svg(<circle r="86" fill="url(#body)"/>)svg");
    inserts(0, "");
    // The inserts span 17 degrees around multiples of 45, so an offset of 22.5 puts each dot
    // midway between two of them.
    for (int i = 0; i < 8; ++i) {
        const Point dot = Polar({0, 0}, 76, i * 45 + 22.5);
        svg.Add(R"(<circle cx="{}" cy="{}" r="2.4" fill="{}" opacity=".7"/>)", dot.x, dot.y, insert);
    }
    svg.Add(R"(<circle r="85.3" fill="none" stroke="{}" stroke-width="1.6" opacity=".7"/>)", look.dark);
    svg.Raw(R"svg(<path d="M-83-14A84 84 0 0 1 83-14Q0-46-83-14Z" fill="url(#gloss)" opacity=".4"/>)svg");

    // GREY is not premium, so among the grey chips only the all-in one keeps a dark face.
    const bool darkFace = look.premium || allIn;
    svg.Add(R"(<circle r="63" fill="{}" stroke="{}" stroke-width="1.5"/>)", metal, look.dark);
    svg.Add(R"(<circle r="58" fill="{}"/>)", darkFace ? "url(#deep)" : grey ? "#c4c2ce" : "url(#ivory)");
    // The all-in chip prints no value, but its group must still be closed before leaving.
    if (allIn) {
        svg.End();
        return;
    }
    svg.Add(R"(<circle r="53" fill="none" stroke="{}" stroke-width="2" stroke-dasharray="6.5 4.6" opacity=".7"/>)",
            darkFace ? insert : look.body);

    const std::string text = Casino::ChipText(CHIP_VALUE[id]);
    // Longer texts get smaller type: "50" gets 70, "100" gets 58 and "500K" gets 48, while a
    // four-character text ending in the wide M gets 45. An empty text stops at the first test, so
    // back() is not reached.
    const double size = text.size() <= 2 ? 70 : text.size() == 3 ? 58 : text.back() == 'M' ? 45 : 48;
    svg.Add(R"(<text y="{}" font-family="Roboto Condensed" font-weight="700" font-size="{}" letter-spacing="-1"
        text-anchor="middle" fill="{}">{}</text>)",
            size * 0.355, size,
            darkFace ? "#fff0b8"
            : grey   ? "#45434f"
                     : "#1d1833",
            text);
    svg.End();
}

void DrawChips(Gallery& gallery) {
    for (int id = 0; id < TOTAL_CHIPS_VALUES; ++id)
        for (bool grey : {false, true}) {
            Svg svg(SIDE, SIDE);
            DrawChip(svg, id, grey);
            gallery.Add(fmt::format("chip/{}_{}", grey ? "grey" : "face", id), svg);
        }
}

const Family CHIPS(DrawChips);

} // namespace
} // namespace Quorvel::Art
