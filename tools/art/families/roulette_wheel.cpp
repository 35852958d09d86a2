/*
 * Draws the roulette wheel as five pictures: a bowl, a European and an American rotor, a cross and
 * a light. The radii are worked out from BallDrop's pocket and track radii, so the art moves with
 * them when they change. Later shapes cover earlier ones, so the order of the calls matters
 * throughout. Angle 0 is the top, and each picture is drawn in a group about its centre that the
 * last End closes.
 */
#include "art/family.h"
#include "roulette/rules/ball_drop.h"
#include "roulette/rules/pockets.h"

// The roulette wheel in layers: the bowl stands still, a rotor and the cross turn, and the light lies over them.
namespace Quorvel::Art {
namespace {

using Casino::Bets::NumberColor;
using Casino::Roulette::BallDrop;

constexpr Point CENTER{0, 0};
// The radii must rise from here to RIM. That needs TRACK_RADIUS to be more than 139 beyond
// POCKET_RADIUS: 35, 72 and 6 outside the pockets, and 26 inside the track.
constexpr double CONE = BallDrop::POCKET_RADIUS - 53;
constexpr double POCKETS_END = BallDrop::POCKET_RADIUS + 35;
constexpr double NUMBERS_END = POCKETS_END + 72;
constexpr double ROTOR = NUMBERS_END + 6;
constexpr double TRACK_START = BallDrop::TRACK_RADIUS - 26;
constexpr double TRACK_END = BallDrop::TRACK_RADIUS + 18;
constexpr double RIM = TRACK_END + 50;

Svg Centered(double radius) {
    Svg svg(2 * radius, 2 * radius);
    svg.Group(radius, radius);
    return svg;
}

void Disc(Svg& svg, double radius, std::string_view paint) {
    svg.Add(R"svg(<circle r="{}" fill="{}"/>)svg", radius, paint);
}

void Ring(Svg& svg, double radius, double width, std::string_view paint, std::string_view more = "") {
    // The stroke lies half to each side: radius 100 and width 10 cover 95 to 105.
    svg.Add(R"svg(<circle r="{}" fill="none" stroke="{}" stroke-width="{}" {}/>)svg", radius, paint, width, more);
}

/// Broken rings of darker and lighter fibre, as on turned wood.
void Grain(Svg& svg, double from, double to) {
    int line = 0;
    // The step uses the line count before it rises: from 50 the radii are 52, 54.6, 58.2 and 62.8.
    // All variation comes from that count, not from random numbers, so each run gives the same
    // source and the same digest. The opacity needs its two digits, or 8 would give .8 in place of
    // .08.
    for (double radius = from + 2; radius < to - 1; radius += 2.6 + line % 3, ++line)
        Ring(svg, radius, 0.8 + line % 3 * 0.5, line % 4 == 0 ? "#ffd9a0" : "#240a02",
             fmt::format(R"svg(opacity=".{:02}" stroke-dasharray="{} {} {} {}" transform="rotate({})")svg",
                         8 + line * 7 % 11, 180 + line * 53 % 260, 20 + line * 31 % 70, 60 + line * 17 % 140,
                         30 + line * 13 % 50, line * 137 % 360));
}

void Deflector(Svg& svg, double degrees, bool alongTrack) {
    const Point place = Polar(CENTER, (ROTOR + TRACK_START) / 2, degrees);
    // The diamond's long axis is upright, so turning it by its own angle points it at the centre;
    // 90 degrees more lay it along the track.
    svg.Group(place.x, place.y, degrees + (alongTrack ? 90 : 0))
        .Raw(R"svg(<path d="M0-26 11 0 0 26-11 0z" opacity=".55" filter="url(#blur2)" transform="scale(1.18)"/>
<path d="M0-25 10 0 0 25-10 0z" fill="#b8842a"/><path d="M0-25V0H-10z" fill="#fff0b8"/>
<path d="M0-25V0H10z" fill="#ecc25c"/><path d="M0 25V0H10z" fill="#80540f"/>)svg")
        .End();
}

Svg Bowl() {
    Svg svg = Centered(RIM + 42);
    svg.Add(R"svg(<circle cy="12" r="{}" opacity=".6" filter="url(#blur16)"/>)svg", RIM);
    // Each disc covers the middle of the one before, so of this wood only the rim beyond TRACK_END
    // stays visible.
    Disc(svg, RIM, "url(#mahogany)");
    Grain(svg, TRACK_END, RIM);
    Ring(svg, RIM - 22, 16, "url(#varnish)", R"svg(filter="url(#blur2)")svg");
    Ring(svg, RIM - 3, 7, "url(#gold)");

    Disc(svg, TRACK_END, "url(#track)");
    Grain(svg, TRACK_START, TRACK_END);
    Ring(svg, TRACK_END - 3, 12, "#000", R"svg(opacity=".55" filter="url(#blur6)")svg");
    Ring(svg, TRACK_END + 2, 5, "url(#goldUp)");

    Disc(svg, TRACK_START, "url(#maple)");
    Grain(svg, ROTOR, TRACK_START);
    for (int joint = 0; joint < 8; ++joint)
        svg.Add(R"svg(<path d="M0 {}V{}" stroke="#3a1606" opacity=".3" stroke-width="1.5" transform="rotate({})"/>)svg",
                ROTOR, TRACK_START, joint * 45);
    Ring(svg, TRACK_START, 2.5, "#f3d08a", R"svg(opacity=".7")svg");
    Ring(svg, ROTOR + 2, 18, "#000", R"svg(opacity=".6" filter="url(#blur6)")svg");
    // Deflectors start at 22.5 degrees, midway between the joints at multiples of 45; the odd ones
    // lie along the track.
    for (int deflector = 0; deflector < 8; ++deflector) Deflector(svg, 22.5 + deflector * 45, deflector % 2 == 1);
    return svg.End();
}

void Pocket(Svg& svg, int number, double degrees, double width) {
    const NumberColor color = Casino::Bets::GetNumberColor(number);
    const auto pick = [color](const char* red, const char* black, const char* green) {
        return color == NumberColor::Red ? red : color == NumberColor::Black ? black : green;
    };
    // Everything is drawn upright at the top and then turned as one, so the number keeps its place
    // in the pocket.
    svg.Group(0, 0, degrees)
        .Add(R"svg(<path d="{}" fill="{}"/>)svg", Sector(CENTER, POCKETS_END, NUMBERS_END, -width / 2, width / 2),
             pick("#c2222e", "#1a1a21", "#128a4c"))
        .Add(R"svg(<path d="{}" fill="{}"/>)svg", Sector(CENTER, CONE, POCKETS_END, -width / 2, width / 2),
             pick("#94161f", "#131318", "#0d6b3a"))
        .Add(
            R"svg(<text y="{}" text-anchor="middle" font-family="Roboto Condensed" font-weight="700" font-size="42" )svg"
            R"svg(fill="#fff6e0">{}</text>)svg",
            -(POCKETS_END + 23), Casino::Bets::NumberText(number))
        .End();
}

Svg Rotor(bool american) {
    const std::span<const int> numbers = Casino::Roulette::Pockets(american);
    const double width = 360.0 / double(numbers.size());
    Svg svg = Centered(ROTOR + 2);
    Disc(svg, ROTOR, "#7a5214");
    // Pocket 0 is at the top and the minus sign runs the list anticlockwise. With 37 numbers each
    // pocket is about 9.73 degrees wide.
    for (std::size_t pocket = 0; pocket < numbers.size(); ++pocket)
        Pocket(svg, numbers[pocket], -width * double(pocket), width);

    Ring(svg, POCKETS_END - 5, 12, "#000", R"svg(opacity=".6" filter="url(#blur2)")svg");
    Ring(svg, CONE + 6, 20, "#000", R"svg(opacity=".6" filter="url(#blur6)")svg");
    // The frets stand on the half steps, where pockets meet. They come after all the pockets, or
    // the next pocket would cover half of one. Only the thin bright line goes on between the
    // numbers.
    for (std::size_t fret = 0; fret < numbers.size(); ++fret)
        svg.Group(0, 0, width * (double(fret) + 0.5))
            .Add(R"svg(<path d="M0 -{0}V-{1}" stroke="#000" opacity=".35" stroke-width="9"/>
<path d="M0 -{0}V-{1}" stroke="#c99a3a" stroke-width="4"/><path d="M0 -{0}V-{2}" stroke="#fbe3a0" stroke-width="1.6"/>)svg",
                 CONE, POCKETS_END, NUMBERS_END)
            .End();

    Disc(svg, CONE, "url(#cone)");
    // The grain starts at 50, within the radius of 54 that the middle of the cross covers.
    Grain(svg, 50, CONE);
    for (int inlay = 0; inlay < 8; ++inlay)
        svg.Add(R"svg(<g transform="rotate({})"><path d="M0-60 13-112 0-{}-13-112z" fill="#f6d9a2" opacity="{}"/>
<path d="M0-60 13-112 0-{}z" fill="#3a1606" opacity=".3"/></g>)svg",
                inlay * 45, CONE - 14, inlay % 2 == 0 ? 0.55 : 0.25, CONE - 14);
    for (double radius : {CONE, POCKETS_END, NUMBERS_END + 2}) {
        // Comparing doubles is exact here because the list holds the constant itself.
        Ring(svg, radius, radius == POCKETS_END ? 5 : 8, "#b9862b");
        Ring(svg, radius, 2.5, "#fbe3a0");
    }
    return svg.End();
}

Svg Cross() {
    Svg svg = Centered(170);
    // Two passes over the same shapes: the second paints the whole cross over the shadows of the
    // first, so no arm's shadow falls on another part.
    for (bool shadow : {true, false}) {
        svg.Raw(shadow ? R"svg(<g filter="url(#castShadow)">)svg" : "<g>");
        for (int arm = 0; arm < 4; ++arm)
            svg.Group(0, 0, 45 + arm * 90)
                .Raw(R"svg(<path d="M-11-36Q-4-80-6-122H6Q4-80 11-36z" fill="url(#brassRod)"/>
<rect x="-11" y="-116" width="22" height="7" rx="3.5" fill="url(#brassRod)"/>
<circle cy="-134" r="18" fill="url(#brassKnob)"/>)svg")
                .End();
        Disc(svg, 54, "url(#brassKnob)");
        // Closes the group that was opened as raw text above.
        svg.End();
    }
    Ring(svg, 41, 3, "#7a5214", R"svg(opacity=".7")svg");
    Disc(svg, 30, "#7a5214");
    Disc(svg, 27, "url(#brassKnob)");
    return svg.End();
}

/// Light from above, which does not turn with the rotor.
Svg Light() {
    // The same size as the rotor's picture, so the two line up.
    Svg svg = Centered(ROTOR + 2);
    Disc(svg, ROTOR, "url(#rotorLight)");
    svg.Add(R"svg(<path d="{}" fill="#fff" opacity=".2" filter="url(#blur16)"/>)svg",
            Sector(CENTER, 40, CONE - 14, -52, -8));
    svg.Add(R"svg(<path d="{}" opacity=".3" filter="url(#blur16)"/>)svg", Sector(CENTER, 40, CONE - 14, 105, 200));
    return svg.Scale(0.5).End();
}

void DrawRouletteWheel(Gallery& gallery) {
    gallery.Add("roulette/wheel/bowl", Bowl());
    gallery.Add("roulette/wheel/rotor_european", Rotor(false));
    gallery.Add("roulette/wheel/rotor_american", Rotor(true));
    gallery.Add("roulette/wheel/cross", Cross());
    gallery.Add("roulette/wheel/light", Light());
}

const Family ROULETTE_WHEEL(DrawRouletteWheel);

} // namespace
} // namespace Quorvel::Art
