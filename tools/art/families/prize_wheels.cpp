/*
 * Draws nine pictures for two prize wheels: a disc, a frame and a hub for each look, then a lit
 * bulb, a pointer and a shine that both wheels share. All but the pointer are built about their
 * own middle, so they fit together by their centres and not by their corners. Paints such as gold
 * and gloss come from the shared definitions of the folder in a picture's name, and
 * Picture::Render throws on an unknown id. PRIZE_WHEELS registers the drawing function at
 * start-up.
 */
#include "art/family.h"
#include "prizes/rules/wheel_defs.h"

// The two prize wheels: a disc of sixteen segments that turns, the rim with its bulbs that stands, and the light of
// the segment that won. The jackpot segment is where the prize table puts it.
namespace Quorvel::Art {
namespace {

namespace WheelDefs = Casino::Prizes::WheelDefs;

constexpr double DISC = 330;
constexpr double RIM = 372;
// The double keeps the fraction: sixteen segments give 22.5 degrees each, while a whole 22 would
// leave 8 degrees of the disc bare.
constexpr double STEP = 360.0 / WheelDefs::TOTAL_WHEEL_CHIPS;

struct WheelLook {
    const char* name;
    // Index of a segment, counted from 0; a value outside the disc's count would leave no jackpot
    // painted.
    int jackpot;
    std::array<const char*, 2> light; // Alternate segments, top of the gradient
    // Inner end of the gradient; the first colour also paints a band of the frame.
    std::array<const char*, 2> dark;
    const char* hub;
};

constexpr std::array<WheelLook, 2> LOOKS{{
    {"lucky", WheelDefs::ID_JACKPOT_LUCKY_WHEEL, {"#7a4fe0", "#2f8fe8"}, {"#3a1f86", "#124a8a"}, "#5a2db8"},
    {"royal", WheelDefs::ID_JACKPOT_ROYAL_WHEEL, {"#e0404c", "#3a3450"}, {"#7c1019", "#121020"}, "#9c1a26"},
}};

// Opens a group whose origin is the middle of the square; the caller must close it with End.
Svg Centered(double radius) {
    Svg svg(2 * radius, 2 * radius);
    svg.Group(radius, radius);
    return svg;
}

Svg Disc(const WheelLook& look) {
    Svg svg = Centered(DISC + 4);
    svg.Add(
        R"svg(<defs><radialGradient id="seg0" gradientUnits="userSpaceOnUse" r="{0}"><stop offset=".2" stop-color="{2}"/>
        <stop offset="1" stop-color="{1}"/></radialGradient><radialGradient id="seg1" gradientUnits="userSpaceOnUse" r="{0}">
        <stop offset=".2" stop-color="{4}"/><stop offset="1" stop-color="{3}"/></radialGradient>
        <radialGradient id="segJ" gradientUnits="userSpaceOnUse" r="{0}"><stop offset=".2" stop-color="#a8741f"/>
        <stop offset=".7" stop-color="#e6b94f"/><stop offset="1" stop-color="#fff0b8"/></radialGradient></defs>)svg",
        DISC, look.light[0], look.dark[0], look.light[1], look.dark[1]);
    svg.Add(R"svg(<circle r="{}" fill="#0f0c1d"/>)svg", DISC + 2);
    for (int i = 0; i < WheelDefs::TOTAL_WHEEL_CHIPS; ++i) {
        // The jackpot test comes first, so it wins over the even and odd colours. The count must
        // be even, or the first and last segments would share a colour where they meet.
        const char* paint = i == look.jackpot ? "url(#segJ)" : i % 2 ? "url(#seg1)" : "url(#seg0)";
        // Segments are centred on multiples of STEP: number 0 runs from -11.25 to 11.25 degrees.
        svg.Add(R"svg(<path d="{}" fill="{}"/>)svg", Sector({0, 0}, 0, DISC, i * STEP - STEP / 2, i * STEP + STEP / 2),
                paint);
    }
    // Dividers and the pins between the segments
    for (int i = 0; i < WheelDefs::TOTAL_WHEEL_CHIPS; ++i) {
        // A second pass, because a later segment would cover half of a divider drawn along with
        // the first. Divider 0 stands at 11.25 degrees.
        const Point outer = Polar({0, 0}, DISC - 2, i * STEP + STEP / 2);
        svg.Add(R"svg(<line x2="{}" y2="{}" stroke="url(#gold)" stroke-width="3" opacity=".9"/>)svg", outer.x, outer.y);
        const Point pin = Polar({0, 0}, DISC - 12, i * STEP + STEP / 2);
        svg.Add(R"svg(<circle cx="{}" cy="{}" r="6" fill="url(#gold)" stroke="#6b4a10" stroke-width="1"/>)svg", pin.x,
                pin.y);
    }
    svg.Add(R"svg(<circle r="{}" fill="none" stroke="url(#gold)" stroke-width="5"/>)svg", DISC - 1);
    // This 330 repeats DISC by hand, so change both together.
    svg.Raw(R"svg(<circle r="330" fill="url(#shade)" opacity=".35"/>)svg");
    svg.End();
    return svg;
}

Svg Frame(const WheelLook& look) {
    Svg svg = Centered(RIM + 24);
    svg.Add(R"svg(<circle cy="14" r="{}" opacity=".6" filter="url(#blur16)"/>)svg", RIM);
    svg.Add(R"svg(<circle r="{}" fill="url(#gold)"/>)svg", RIM);
    svg.Add(R"svg(<circle r="{}" fill="{}"/>)svg", RIM - 10, look.dark[0]);
    // The middle is filled, so the disc has to lie above the frame.
    svg.Add(R"svg(<circle r="{}" fill="url(#night)" stroke="#a8741f" stroke-width="3"/>)svg", RIM - 16);
    // Runs from 333 to 339, just clear of the disc's dark backing, which ends at 332.
    svg.Add(R"svg(<circle r="{}" fill="none" stroke="url(#goldUp)" stroke-width="6"/>)svg", DISC + 6);
    for (int i = 0; i < 24; ++i) {
        // Sockets sit at radius 353. The offset puts them at 7.5, 22.5 and so on, so none stands
        // at angle 0.
        const Point socket = Polar({0, 0}, (RIM + DISC) / 2 + 2, i * 15.0 + 7.5);
        svg.Add(R"svg(<circle cx="{}" cy="{}" r="11" fill="#2a2418" stroke="#6b4a10" stroke-width="2"/>
            <circle cx="{}" cy="{}" r="6" fill="#fff6e0" opacity=".35"/>)svg",
                socket.x, socket.y, socket.x - 2, socket.y - 2);
    }
    svg.Raw(R"svg(<path d="M-360-60A364 364 0 0 1 360-60Q0-190-360-60Z" fill="url(#gloss)" opacity=".25"/>)svg");
    svg.End();
    return svg;
}

Svg Bulb() {
    Svg svg = Centered(26);
    svg.Raw(R"svg(<circle r="26" fill="url(#halo)" opacity=".8"/><circle r="11" fill="#fff6c8"/>
        <circle r="8" fill="#fff"/><circle cx="-3" cy="-3" r="3" fill="#fff"/>)svg");
    svg.End();
    return svg;
}

Svg Hub(const WheelLook& look) {
    Svg svg = Centered(90);
    svg.Raw(R"svg(<circle cy="6" r="82" opacity=".55" filter="url(#blur6)"/><circle r="82" fill="url(#gold)"/>)svg");
    svg.Add(R"svg(<circle r="68" fill="{}" stroke="#6b4a10" stroke-width="3"/>)svg", look.hub);
    svg.Raw(
        R"svg(<path d="M0-40 11-13 40-12 17 6 25 35 0 18-25 35-17 6-40-12-11-13Z" fill="url(#gold)" stroke="#6b4a10" stroke-width="2"/>
        <path d="M-64-12A66 66 0 0 1 64-12Q0-50-64-12Z" fill="url(#gloss)" opacity=".6"/>)svg");
    svg.End();
    return svg;
}

Svg Pointer() {
    Svg svg(120, 150);
    svg.Raw(R"svg(<g transform="translate(60 0)"><path d="M-38 16Q0-6 38 16L4 140Q0 146-4 140Z" opacity=".55"
        filter="url(#blur6)" transform="translate(0 8)"/>
        <path d="M-38 16Q0-6 38 16L4 140Q0 146-4 140Z" fill="url(#gold)" stroke="#6b4a10" stroke-width="3"/>
        <path d="M-24 22Q0 10 24 22L2 116Z" fill="#c2222e"/><circle cy="30" r="12" fill="url(#gold)" stroke="#6b4a10" stroke-width="2"/>
        <path d="M-30 18Q0 4 30 18Q0 14-30 18Z" fill="#fff" opacity=".7"/></g>)svg");
    return svg;
}

/// The light over the segment under the pointer.
Svg SegmentShine() {
    Svg svg = Centered(DISC);
    svg.Add(
        R"svg(<defs><radialGradient id="beam" gradientUnits="userSpaceOnUse" r="{}"><stop offset=".15" stop-color="#fff"
        stop-opacity="0"/><stop offset=".8" stop-color="#fff6c8" stop-opacity=".75"/><stop offset="1" stop-color="#fff"
        stop-opacity=".9"/></radialGradient></defs>)svg",
        DISC);
    // The same angles as segment 0 of the disc. The stroke adds 2 units to the outer radius of
    // 326, which still fits the picture's 330.
    svg.Add(R"svg(<path d="{}" fill="url(#beam)" stroke="#fff0b8" stroke-width="4"/>)svg",
            Sector({0, 0}, 40, DISC - 4, -STEP / 2, STEP / 2));
    svg.End();
    return svg;
}

void DrawPrizeWheels(Gallery& gallery) {
    for (const WheelLook& look : LOOKS) {
        gallery.Add(fmt::format("prizes/wheel_disc_{}", look.name), Disc(look));
        gallery.Add(fmt::format("prizes/wheel_frame_{}", look.name), Frame(look));
        gallery.Add(fmt::format("prizes/wheel_hub_{}", look.name), Hub(look));
    }
    gallery.Add("prizes/bulb_lit", Bulb());
    gallery.Add("prizes/pointer", Pointer());
    gallery.Add("prizes/segment_shine", SegmentShine());
}

const Family PRIZE_WHEELS(DrawPrizeWheels);

} // namespace
} // namespace Quorvel::Art
