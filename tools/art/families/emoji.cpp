/*
 * Builds the pictures of the chat emoji from tables of faces, each naming its eyes, mouth and
 * prop. DrawSet turns every table entry into one whole icon and into separate layers for
 * animation, using the same drawing functions for both so that they match. Head, eyes and mouth
 * share the coordinates of a 128-unit picture with the face centred at 64, 64. Props are written
 * in those coordinates too, but their layers are recentred on an anchor. Hands are drawn in a
 * frame of their own and then placed beside the face.
 */
#include "art/family.h"

#include <array>
#include <string>
#include <string_view>

// The chat emoji of the poker table: a face, its eyes and mouth, and what it holds or wears, by set and id.
namespace Quorvel::Art {
namespace {

enum class Eyes { Dots, Happy, Closed, Tears, Angry, Shades, Wide, Wink, Money, Stars, Crosses, Spirals, Side };
enum class Mouth { Grin, Laugh, Frown, Flat, Open, Smirk, Zigzag, Tongue, Small, Teeth, Pout };
// A prop is either an object, drawn by PropMarkup, or a hand, drawn by HandMarkup, and no value
// gives markup in both. A new value needs a case in one of them and a matching anchor in
// PropAnchor or HandAnchor.
enum class Prop {
    None,
    Drop,
    Tears,
    Zzz,
    Wave,
    Clover,
    Coin,
    Think,
    Hammer,
    Party,
    Boom,
    Drink,
    Cards,
    Horns,
    Trophy,
    Talk,
    Calculator,
    Flag,
    Palm,
    DevilHorns,
    Leaf,
    Mask,
    Wand,
    Ten,
    Blush,
    Peace,
    Finger,
    Scissors,
    Notes,
    ThumbDown,
    Violin,
    House,
    Sweat,
    Bomb
};

// Light is the centre and dark the rim of the face's gradient. An entry that leaves them out gets
// the usual yellow, so only faces of another colour spell them out.
struct Face {
    Eyes eyes;
    Mouth mouth;
    Prop prop;
    const char* light = "#ffe27a";
    const char* dark = "#f0a417";
};

// The position in the table is the emoji's id and becomes part of the picture's name. New faces
// belong at the end, since inserting one earlier would rename all that follow it. The array's
// length is deduced from the entries, and DrawSet picks it up from the type.
constexpr std::array SET_1{Face{Eyes::Happy, Mouth::Laugh, Prop::None},
                           Face{Eyes::Closed, Mouth::Laugh, Prop::Tears},
                           Face{Eyes::Tears, Mouth::Laugh, Prop::None},
                           Face{Eyes::Tears, Mouth::Frown, Prop::Drop},
                           Face{Eyes::Closed, Mouth::Open, Prop::Drop},
                           Face{Eyes::Angry, Mouth::Frown, Prop::None, "#ffb36b", "#e4571d"},
                           Face{Eyes::Angry, Mouth::Teeth, Prop::None, "#ff8a6b", "#c9291d"},
                           Face{Eyes::Closed, Mouth::Small, Prop::Zzz},
                           Face{Eyes::Shades, Mouth::Smirk, Prop::None}};
constexpr std::array SET_2{Face{Eyes::Happy, Mouth::Grin, Prop::Wave},   Face{Eyes::Wink, Mouth::Grin, Prop::Clover},
                           Face{Eyes::Money, Mouth::Grin, Prop::Coin},   Face{Eyes::Side, Mouth::Flat, Prop::Think},
                           Face{Eyes::Wide, Mouth::Zigzag, Prop::Sweat}, Face{Eyes::Angry, Mouth::Smirk, Prop::Hammer},
                           Face{Eyes::Closed, Mouth::Open, Prop::Sweat}};
constexpr std::array SET_3{Face{Eyes::Money, Mouth::Laugh, Prop::Coin}, Face{Eyes::Stars, Mouth::Grin, Prop::Trophy},
                           Face{Eyes::Happy, Mouth::Laugh, Prop::Party}};
constexpr std::array SET_4{Face{Eyes::Spirals, Mouth::Open, Prop::Boom}, Face{Eyes::Happy, Mouth::Grin, Prop::Drink},
                           Face{Eyes::Wink, Mouth::Smirk, Prop::Cards},  Face{Eyes::Crosses, Mouth::Frown, Prop::None},
                           Face{Eyes::Wide, Mouth::Open, Prop::Sweat},   Face{Eyes::Shades, Mouth::Tongue, Prop::Horns},
                           Face{Eyes::Stars, Mouth::Laugh, Prop::Trophy}};
// As the fifth table it is drawn as set 4, so its ninth entry, the one with the devil horns, is
// named emoji/4_8.
constexpr std::array SET_5{Face{Eyes::Happy, Mouth::Open, Prop::Talk},
                           Face{Eyes::Side, Mouth::Flat, Prop::Zzz},
                           Face{Eyes::Dots, Mouth::Small, Prop::Calculator},
                           Face{Eyes::Closed, Mouth::Frown, Prop::Flag},
                           Face{Eyes::Wide, Mouth::Open, Prop::None},
                           Face{Eyes::Angry, Mouth::Flat, Prop::Palm},
                           Face{Eyes::Side, Mouth::Pout, Prop::Palm},
                           Face{Eyes::Happy, Mouth::Grin, Prop::Palm},
                           Face{Eyes::Angry, Mouth::Smirk, Prop::DevilHorns, "#ff7a6b", "#b8161d"},
                           Face{Eyes::Dots, Mouth::Grin, Prop::Leaf, "#d9a574", "#8a5a2b"},
                           Face{Eyes::Dots, Mouth::Small, Prop::Mask, "#d8f0a0", "#86b84a"},
                           Face{Eyes::Wink, Mouth::Tongue, Prop::None},
                           Face{Eyes::Money, Mouth::Smirk, Prop::Coin},
                           Face{Eyes::Stars, Mouth::Grin, Prop::Wand},
                           Face{Eyes::Happy, Mouth::Laugh, Prop::Ten},
                           Face{Eyes::Side, Mouth::Small, Prop::Blush},
                           Face{Eyes::Happy, Mouth::Grin, Prop::Peace},
                           Face{Eyes::Angry, Mouth::Smirk, Prop::Bomb},
                           Face{Eyes::Wink, Mouth::Pout, Prop::Finger},
                           Face{Eyes::Side, Mouth::Smirk, Prop::None},
                           Face{Eyes::Dots, Mouth::Teeth, Prop::Scissors},
                           Face{Eyes::Closed, Mouth::Laugh, Prop::Notes},
                           Face{Eyes::Angry, Mouth::Frown, Prop::ThumbDown},
                           Face{Eyes::Closed, Mouth::Small, Prop::Violin},
                           Face{Eyes::Side, Mouth::Frown, Prop::House}};

constexpr double SIDE = 128;

// Eyes mirror each other about x = 64, with most shapes centred near 46 and 82. Their layer is
// made without FACE_DEFS, so no case here may paint with own_face or own_hand, which would not
// resolve there.
void DrawEyes(Svg& svg, Eyes eyes) {
    constexpr const char* INK = "#4a2a10";
    switch (eyes) {
    case Eyes::Dots:
        svg.Add(
            R"svg(<ellipse cx="46" cy="54" rx="6" ry="9" fill="{0}"/><ellipse cx="82" cy="54" rx="6" ry="9" fill="{0}"/>
                <circle cx="48" cy="50" r="2.2" fill="#fff"/><circle cx="84" cy="50" r="2.2" fill="#fff"/>)svg",
            INK);
        break;
    // SVG's y axis points down, so a negative control point bends the line up. A quadratic curve
    // reaches half the height of its control point: from y = 58 with -14 the arch peaks at 51.
    // Closed eyes use a positive value and sag instead.
    case Eyes::Happy:
        svg.Add(R"svg(<path d="M36 58q10-14 20 0M72 58q10-14 20 0" fill="none" stroke="{}" stroke-width="6"
                stroke-linecap="round"/>)svg",
                INK);
        break;
    case Eyes::Closed:
        svg.Add(R"svg(<path d="M36 54q10 8 20 0M72 54q10 8 20 0" fill="none" stroke="{}" stroke-width="5"
                stroke-linecap="round"/>)svg",
                INK);
        break;
    // These drops hang under the eyes and belong to the eye layer. Prop::Tears is a different
    // drawing, placed at the sides of the face and moving in the prop layer.
    case Eyes::Tears:
        svg.Add(R"svg(<path d="M36 52q10-10 20 0M72 52q10-10 20 0" fill="none" stroke="{}" stroke-width="5"
                stroke-linecap="round"/><path d="M40 60q-4 14 2 20q8-6 2-20Z M88 60q4 14-2 20q-8-6-2-20Z"
                fill="#6fc6ff" stroke="#2f8fd6" stroke-width="1.5"/>)svg",
                INK);
        break;
    case Eyes::Angry:
        svg.Add(R"svg(<path d="M34 40l22 10M94 40l-22 10" stroke="{0}" stroke-width="6" stroke-linecap="round"/>
                <ellipse cx="47" cy="58" rx="6" ry="7" fill="{0}"/><ellipse cx="81" cy="58" rx="6" ry="7" fill="{0}"/>)svg",
                INK);
        break;
    case Eyes::Shades:
        svg.Raw(
            R"svg(<path d="M26 46h76v6c0 14-10 18-20 18s-16-8-18-14h-4c-2 6-8 14-18 14s-16-4-16-18Z" fill="#1b1b24"/>
                <path d="M34 52h18M76 52h18" stroke="#fff" stroke-opacity=".5" stroke-width="4" stroke-linecap="round"/>)svg");
        break;
    case Eyes::Wide:
        svg.Add(R"svg(<circle cx="46" cy="52" r="12" fill="#fff" stroke="{0}" stroke-width="2"/>
                <circle cx="82" cy="52" r="12" fill="#fff" stroke="{0}" stroke-width="2"/>
                <circle cx="46" cy="52" r="5" fill="{0}"/><circle cx="82" cy="52" r="5" fill="{0}"/>)svg",
                INK);
        break;
    case Eyes::Wink:
        svg.Add(R"svg(<ellipse cx="46" cy="54" rx="6" ry="9" fill="{0}"/><path d="M72 56q10-10 20 0" fill="none"
                stroke="{0}" stroke-width="6" stroke-linecap="round"/>)svg",
                INK);
        break;
    // The dollar signs are strokes, a bar crossed by an S-shaped curve, so their look does not
    // depend on an installed font.
    case Eyes::Money:
        svg.Raw(R"svg(<g font-family="sans-serif" font-weight="bold" font-size="0"/>
                <path d="M46 40v28M82 40v28M52 46c-4-4-14-3-13 3s13 4 13 10-10 6-13 2M88 46c-4-4-14-3-13 3s13 4 13 10-10 6-13 2"
                fill="none" stroke="#1f8a43" stroke-width="4.5" stroke-linecap="round"/>)svg");
        break;
    // Only the starting point is absolute and the rest of the path is relative, so one template
    // serves both eyes by changing x.
    case Eyes::Stars:
        for (const int x : {46, 82})
            svg.Add(R"svg(<path d="M{0} 40l4 9 10 1-7 7 2 10-9-5-9 5 2-10-7-7 10-1Z" fill="url(#gold)"
                    stroke="#a8741f" stroke-width="1.5" stroke-linejoin="round"/>)svg",
                    x);
        break;
    case Eyes::Crosses:
        svg.Add(R"svg(<path d="M38 46l16 16M54 46L38 62M74 46l16 16M90 46L74 62" stroke="{}" stroke-width="6"
                stroke-linecap="round"/>)svg",
                INK);
        break;
    // Four arcs of growing radius, each a little over half a turn and starting where the last one
    // ended, make the spiral. For x = 46 the ends fall at 44, 48, 39, 54 and 33, so the line
    // swings wider to each side in turn.
    case Eyes::Spirals:
        for (const int x : {46, 82})
            svg.Add(R"svg(<path d="M{0} 54m-2 0a2 2 0 1 1 4 0a5 5 0 1 1-9 0a8 8 0 1 1 15 0a11 11 0 1 1-21 0" fill="none"
                    stroke="#4a2a10" stroke-width="3"/>)svg",
                    x);
        break;
    // The lids are centred at 45 and 83 and both pupils sit 7 units to the right of that, at 52
    // and 90, which makes the face look aside.
    case Eyes::Side:
        svg.Add(R"svg(<path d="M34 54h22M72 54h22" stroke="{0}" stroke-width="5" stroke-linecap="round"/>
                <circle cx="52" cy="58" r="4" fill="{0}"/><circle cx="90" cy="58" r="4" fill="{0}"/>)svg",
                INK);
        break;
    }
}

// Mouths are centred on or close to x = 64 and lie below the eyes. They are drawn both in the icon
// and in the face layer, so they must keep to the coordinates of the 128-unit picture.
void DrawMouth(Svg& svg, Mouth mouth) {
    switch (mouth) {
    case Mouth::Grin:
        svg.Raw(
            R"svg(<path d="M40 78q24 24 48 0" fill="none" stroke="#4a2a10" stroke-width="6" stroke-linecap="round"/>)svg");
        break;
    // The order gives the depth: the dark opening first, then the strip of teeth along its upper
    // edge and the tongue at the bottom.
    case Mouth::Laugh:
        svg.Raw(R"svg(<path d="M36 74h56q-4 30-28 30t-28-30Z" fill="#7a1d1d"/><path d="M40 74h48v6H40Z" fill="#fff"/>
                <path d="M48 96q16-10 32 0q-8 8-16 8t-16-8Z" fill="#ff6b7a"/>)svg");
        break;
    case Mouth::Frown:
        svg.Raw(
            R"svg(<path d="M42 96q22-20 44 0" fill="none" stroke="#4a2a10" stroke-width="6" stroke-linecap="round"/>)svg");
        break;
    case Mouth::Flat:
        svg.Raw(R"svg(<path d="M46 88h36" stroke="#4a2a10" stroke-width="6" stroke-linecap="round"/>)svg");
        break;
    case Mouth::Open: svg.Raw(R"svg(<ellipse cx="64" cy="90" rx="11" ry="14" fill="#7a1d1d"/>)svg"); break;
    case Mouth::Smirk:
        svg.Raw(
            R"svg(<path d="M46 88q20 8 36-6" fill="none" stroke="#4a2a10" stroke-width="6" stroke-linecap="round"/>)svg");
        break;
    // The steps add up to 44 units, from x = 42 to 86, and alternate by 6 up and down, so the line
    // stays centred and ends at its starting height.
    case Mouth::Zigzag:
        svg.Raw(R"svg(<path d="M42 90l8-6 7 6 7-6 7 6 7-6 8 6" fill="none" stroke="#4a2a10" stroke-width="5"
                stroke-linejoin="round" stroke-linecap="round"/>)svg");
        break;
    case Mouth::Tongue:
        svg.Raw(R"svg(<path d="M42 80q22 20 44 0Z" fill="#7a1d1d"/><path d="M58 86h18v8q0 10-9 10t-9-10Z" fill="#ff6b7a"
                stroke="#c9394a" stroke-width="1.5"/>)svg");
        break;
    case Mouth::Small: svg.Raw(R"svg(<circle cx="64" cy="90" r="6" fill="#7a1d1d"/>)svg"); break;
    case Mouth::Teeth:
        svg.Raw(R"svg(<rect x="42" y="80" width="44" height="18" rx="8" fill="#fff" stroke="#4a2a10" stroke-width="4"/>
                <path d="M53 80v18M64 80v18M75 80v18M42 89h44" stroke="#4a2a10" stroke-width="2"/>)svg");
        break;
    case Mouth::Pout:
        svg.Raw(R"svg(<path d="M56 86q8-8 16 0q-8 8-16 0Z" fill="#c9394a" stroke="#7a1d1d" stroke-width="2"/>)svg");
        break;
    }
}

/// What the face holds, wears or has beside it.
const char* PropMarkup(Prop prop) {
    // Hand props and None give an empty string, which draws nothing in the icon and makes AddPart
    // skip the layer. With no default label, a compiler that checks switches over enums can point
    // out a value that was forgotten. The markup goes out through Raw and is not a format string,
    // so it takes no placeholders.
    switch (prop) {
    case Prop::None:
    case Prop::Wave:
    case Prop::Palm:
    case Prop::Peace:
    case Prop::ThumbDown:
    case Prop::Finger:
    case Prop::Horns: return "";
    case Prop::Drop:
        return R"svg(<path d="M92 66q-8 14 0 20q8-6 0-20Z" fill="#6fc6ff" stroke="#2f8fd6" stroke-width="1.5"/>)svg";
    case Prop::Tears:
        return R"svg(<path d="M22 58q-10 8-6 16q8 0 6-16ZM106 58q10 8 6 16q-8 0-6-16Z" fill="#6fc6ff" stroke="#2f8fd6" stroke-width="1.5"/>)svg";
    case Prop::Zzz:
        return R"svg(<path d="M92 6h18l-18 18h18M78 26h12l-12 12h12" fill="none" stroke="#8fdcff" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"/>)svg";
    // Props built around a translate have their centre there, and PropAnchor repeats the same
    // point. Moving one means changing both numbers, or the layer will turn about a spot beside
    // the prop.
    case Prop::Clover:
        return R"svg(<g transform="translate(100 22)" fill="#3fbf5f" stroke="#1f7a3a" stroke-width="1.5"><circle cx="-7" cy="-7" r="8"/><circle cx="7" cy="-7" r="8"/><circle cx="-7" cy="7" r="8"/><circle cx="7" cy="7" r="8"/></g><path d="M100 22q6 16 16 18" stroke="#1f7a3a" stroke-width="3" fill="none"/>)svg";
    case Prop::Coin:
        return R"svg(<circle cx="102" cy="100" r="18" fill="url(#gold)" stroke="#a8741f" stroke-width="2"/><circle cx="102" cy="100" r="12" fill="none" stroke="#fff0b8" stroke-width="2"/>)svg";
    case Prop::Think:
        return R"svg(<circle cx="100" cy="20" r="16" fill="#fff" stroke="#b9addf" stroke-width="2"/><circle cx="86" cy="40" r="5" fill="#fff"/><path d="M95 16h10M95 22h10" stroke="#b9addf" stroke-width="3"/>)svg";
    case Prop::Hammer:
        return R"svg(<path d="M100 60l20-20" stroke="#8a5a2b" stroke-width="7" stroke-linecap="round"/><rect x="104" y="20" width="24" height="14" rx="3" fill="#9aa0b4" transform="rotate(45 116 27)"/>)svg";
    case Prop::Party:
        return R"svg(<path d="M52 16L64-10 76 16Z" fill="url(#ruby)"/><circle cx="64" cy="-10" r="5" fill="#ffe27a"/><path d="M20 30l6 4M104 24l8-4M110 44l8 2" stroke="#8fdcff" stroke-width="4" stroke-linecap="round"/>)svg";
    case Prop::Boom:
        return R"svg(<path d="M96 4l6 14 14-6-4 14 14 6-14 6 4 14-14-6-6 14-6-14-14 6 4-14-14-6 14-6-4-14 14 6Z" fill="#ffb02e" stroke="#e0533d" stroke-width="2" stroke-linejoin="round"/>)svg";
    case Prop::Drink:
        return R"svg(<path d="M90 70h28l-4 40h-20Z" fill="#ffd34a" fill-opacity=".85" stroke="#fff" stroke-width="3"/><path d="M90 70h28v-6q-14-8-28 0Z" fill="#fff"/>)svg";
    case Prop::Cards:
        return R"svg(<g transform="translate(96 92)"><rect x="-14" y="-20" width="24" height="34" rx="3" fill="#fff" stroke="#262040" stroke-width="2" transform="rotate(-14)"/><rect x="-6" y="-20" width="24" height="34" rx="3" fill="#fff" stroke="#262040" stroke-width="2" transform="rotate(10)"/><path d="M6-8l4 6-4 6-4-6Z" fill="#c2222e"/></g>)svg";
    case Prop::Trophy:
        return R"svg(<g transform="translate(102 92)"><path d="M-14-18h28v8q0 16-14 16t-14-16Z" fill="url(#gold)" stroke="#a8741f" stroke-width="2"/><rect x="-8" y="8" width="16" height="8" rx="2" fill="url(#gold)"/></g>)svg";
    case Prop::Talk:
        return R"svg(<path d="M80 4h40q6 0 6 6v20q0 6-6 6h-24l-10 10v-10h-6q-6 0-6-6v-20q0-6 6-6Z" fill="#fff" stroke="#b9addf" stroke-width="2"/><circle cx="90" cy="20" r="3" fill="#262040"/><circle cx="100" cy="20" r="3" fill="#262040"/><circle cx="110" cy="20" r="3" fill="#262040"/>)svg";
    case Prop::Calculator:
        return R"svg(<rect x="88" y="76" width="32" height="44" rx="5" fill="#3a3f58" stroke="#1b1b24" stroke-width="2"/><rect x="93" y="81" width="22" height="10" rx="2" fill="#8fdcff"/><path d="M95 99h4M103 99h4M111 99h2M95 107h4M103 107h4M111 107h2M95 115h4M103 115h4" stroke="#fff" stroke-width="3"/>)svg";
    case Prop::Flag:
        return R"svg(<path d="M100 118V62" stroke="#8a5a2b" stroke-width="4"/><path d="M100 64h24l-6 10 6 10h-24Z" fill="#fff" stroke="#c3c8d6" stroke-width="2"/>)svg";
    case Prop::DevilHorns:
        return R"svg(<path d="M24 28q-6-20 8-26q-2 14 10 18ZM104 28q6-20-8-26q2 14-10 18Z" fill="#7c1019"/>)svg";
    case Prop::Leaf:
        return R"svg(<path d="M64 14q-20-14-30 4q18 10 30-4ZM64 14q20-14 30 4q-18 10-30-4Z" fill="#3fbf5f" stroke="#1f7a3a" stroke-width="2"/>)svg";
    // The mask lies over the mouth, which works because the icon draws its prop after the mouth.
    case Prop::Mask:
        return R"svg(<path d="M30 76q34-10 68 0v18q-34 22-68 0Z" fill="#e8f4ff" stroke="#8fb2d6" stroke-width="2"/><path d="M30 78L14 70M98 78l16-8" stroke="#e8f4ff" stroke-width="3"/><path d="M40 84h48M40 92h48" stroke="#8fb2d6" stroke-width="2"/>)svg";
    case Prop::Wand:
        return R"svg(<path d="M84 116l30-40" stroke="#262040" stroke-width="6" stroke-linecap="round"/><path d="M114 76l-4-2" stroke="#fff" stroke-width="6" stroke-linecap="round"/><path d="M112 52l3 7 7 1-5 5 1 7-6-3-6 3 1-7-5-5 7-1Z" fill="#ffe27a"/>)svg";
    case Prop::Ten:
        return R"svg(<circle cx="102" cy="100" r="20" fill="url(#ruby)" stroke="#fff" stroke-width="3"/><path d="M94 92v16M100 96q0-4 5-4t5 8-5 8-5-8Z" fill="none" stroke="#fff" stroke-width="3.5" stroke-linecap="round"/>)svg";
    case Prop::Blush:
        return R"svg(<ellipse cx="34" cy="74" rx="10" ry="6" fill="#ff6b7a" opacity=".6"/><ellipse cx="94" cy="74" rx="10" ry="6" fill="#ff6b7a" opacity=".6"/>)svg";
    case Prop::Scissors:
        return R"svg(<g transform="translate(102 96)" stroke="#9aa0b4" stroke-width="4" fill="none"><path d="M-10-24L6 10M10-24L-6 10"/><circle cx="-8" cy="16" r="6"/><circle cx="8" cy="16" r="6"/></g>)svg";
    case Prop::Notes:
        return R"svg(<path d="M96 36V8l22-4v26" fill="none" stroke="#fff" stroke-width="4"/><circle cx="92" cy="36" r="6" fill="#fff"/><circle cx="114" cy="32" r="6" fill="#fff"/>)svg";
    case Prop::Violin:
        return R"svg(<g transform="rotate(-35 100 96)"><path d="M100 72q-12 0-12 10q4 4 0 8q-4 10 12 14q16-4 12-14q-4-4 0-8q0-10-12-10Z" fill="#b8651d" stroke="#6b3510" stroke-width="2"/><path d="M100 72V50" stroke="#1b1b24" stroke-width="4"/></g><path d="M80 70l40 36" stroke="#e9dcbb" stroke-width="2.5"/>)svg";
    case Prop::House:
        return R"svg(<g transform="translate(102 94)"><path d="M-18 0L0-16 18 0V20H-18Z" fill="url(#ivory)" stroke="#a8741f" stroke-width="2"/><path d="M-22 2L0-20 22 2" fill="none" stroke="#c2222e" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/><rect x="-5" y="6" width="10" height="14" fill="#8a5a2b"/></g>)svg";
    case Prop::Sweat:
        return R"svg(<path d="M100 22q-10 14-2 20q10-4 2-20Z" fill="#6fc6ff" stroke="#2f8fd6" stroke-width="1.5"/>)svg";
    case Prop::Bomb:
        return R"svg(<circle cx="102" cy="100" r="16" fill="#262040"/><path d="M110 86q6-10 14-6" fill="none" stroke="#8a5a2b" stroke-width="3"/><circle cx="124" cy="80" r="4" fill="#ffb02e"/>)svg";
    }
    return "";
}

/// A hand of the face, in its own frame: the wrist at the origin and the fingers up. The palm and the knuckles are
/// shapes, the fingers round-ended strokes; all are outlined once, so that they read as one hand.
struct Hand {
    // Palm is a closed outline that gets filled. Fingers is a set of open lines that are only
    // stroked, one subpath for each finger or thumb.
    const char* palm;
    const char* fingers;
    // Finished markup laid on top of everything else, such as creases and highlights. It carries
    // its own colours.
    const char* details;
    // Width of the coloured stroke without its outline. A lone thumb uses 11 to look thicker than
    // a finger.
    int fingerWidth = 8;
};

// The creases in the hands' details repeat this colour as a literal, so a change here has to be
// made there as well.
constexpr const char* HAND_INK = "#b9772b";

// Paints the palm and fingers in ink first and then again in skin colour on top. The ink is 4
// units wider in all, so 2 units show on each side: a finger of 8 lies on a stroke of 12, the
// thumb of 11 on one of 15. Because both ink shapes come before both skin shapes, no outline
// crosses the place where a finger meets the palm. A thin white copy, shifted up and left, adds
// the shine.
std::string HandShape(const Hand& hand, std::string_view place) {
    return fmt::format(
        R"svg(<g transform="{0}" stroke-linecap="round" stroke-linejoin="round">
        <path d="{1}" fill="{3}" stroke="{3}" stroke-width="4"/><path d="{2}" fill="none" stroke="{3}" stroke-width="{5}"/>
        <path d="{1}" fill="url(#own_hand)"/><path d="{2}" fill="none" stroke="url(#own_hand)" stroke-width="{6}"/>
        <path d="{2}" fill="none" stroke="#fff" stroke-opacity=".28" stroke-width="2.5" transform="translate(-1.5 -1)"/>
        {4}</g>)svg",
        place, hand.palm, hand.fingers, HAND_INK, hand.details, hand.fingerWidth + 4, hand.fingerWidth);
}

// An open hand, its palm to the onlooker.
constexpr Hand OPEN_HAND{
    "M-16-28H18Q21-28 21-24V-10Q21 4 6 4H-4Q-18 4-18-10V-24Q-18-28-16-28Z",
    "M-11-26V-50M-2-26V-55M7-26V-51M15-24V-43M-14-10L-27-28",
    R"svg(<path d="M-8-6Q2 0 12-8" fill="none" stroke="#b9772b" stroke-opacity=".45" stroke-width="1.6"/>
    <path d="M-12-22V-10" stroke="#fff" stroke-opacity=".45" stroke-width="3"/>)svg"};
// A fist, its fingers curled across the front; what it points with is added to its strokes.
constexpr const char* FIST = "M-15-26H16Q20-26 20-22V-6Q20 4 8 4H-4Q-17 4-17-8V-22Q-17-26-15-26Z";
constexpr const char* KNUCKLES = R"svg(<path d="M-6-19H16M-6-11H16M-6-3H14" fill="none" stroke="#b9772b"
    stroke-opacity=".55" stroke-width="1.6"/><path d="M-12-20V-6" stroke="#fff" stroke-opacity=".4" stroke-width="3"/>)svg";
// The first two strokes are the raised fingers and the last one is the thumb folded across the
// fist. Each finger starts inside the outline of the fist, so no gap shows at its root.
constexpr Hand PEACE_HAND{FIST, "M-9-24L-16-54M1-24L8-56M-14-8L2-16", R"svg(<path d="M-2-11H16M-2-3H14" fill="none"
    stroke="#b9772b" stroke-opacity=".55" stroke-width="1.6"/>)svg"};
constexpr Hand HORNS_HAND{FIST, "M-10-24L-13-52M13-22L16-46M-14-8L6-14", KNUCKLES};
constexpr Hand POINTING_HAND{FIST, "M-10-24V-56", R"svg(<path d="M-6-19H16M-6-11H16M-6-3H14" fill="none"
    stroke="#b9772b" stroke-opacity=".55" stroke-width="1.6"/><path d="M-13-52Q-10-56-7-52" fill="none" stroke="#fff"
    stroke-opacity=".7" stroke-width="2"/>)svg"};
constexpr Hand THUMB_HAND{FIST, "M-13-18V-44", KNUCKLES, 11};

/// The hand a prop shows, if it is one, placed beside the face.
std::string HandMarkup(Prop prop) {
    // SVG applies the rightmost transform first, so a hand is scaled and turned about its wrist at
    // the origin and only then moved. The translate is therefore the wrist's place in the picture,
    // and HandAnchor must give the same point for each hand.
    switch (prop) {
    case Prop::Palm: return HandShape(OPEN_HAND, "translate(100 112)");
    case Prop::Wave:
        // The motion lines are added outside the hand's group, so they are in picture coordinates
        // and do not turn with its 14 degrees.
        return HandShape(OPEN_HAND, "translate(98 114) rotate(14)") +
               R"svg(<path d="M112 56q9 6 7 17M119 49q12 11 7 25" fill="none" stroke="#fff" stroke-width="3"
               stroke-linecap="round"/>)svg";
    case Prop::Peace: return HandShape(PEACE_HAND, "translate(102 116) rotate(8)");
    case Prop::Horns: return HandShape(HORNS_HAND, "translate(102 118)");
    case Prop::Finger: return HandShape(POINTING_HAND, "translate(74 134)");
    case Prop::ThumbDown: return HandShape(THUMB_HAND, "translate(100 72) rotate(180) scale(1.08)");
    default: return "";
    }
}

/// Where a prop or a hand turns and stands, in the face's picture: its layer of its own is drawn around that point.
struct Anchor {
    // The default is the centre of the face.
    double x = 64;
    double y = 64;
};

Anchor PropAnchor(Prop prop) {
    // The point suits the way a prop would move: the foot of the flag's pole, the lower end of the
    // hammer's handle, the middle of the glass. Paired props such as blush and tears use a point
    // on the face's axis, so both sides move alike. The default is reached only by None and the
    // hands, whose prop markup is empty, so no layer is made from it.
    switch (prop) {
    case Prop::Drop: return {92, 76};
    case Prop::Tears: return {64, 66};
    case Prop::Zzz: return {94, 22};
    case Prop::Clover: return {100, 22};
    case Prop::Think: return {96, 26};
    case Prop::Hammer: return {100, 60};
    case Prop::Party: return {64, 16};
    case Prop::Boom: return {96, 32};
    case Prop::Drink: return {104, 90};
    case Prop::Cards: return {96, 92};
    case Prop::Trophy: return {102, 92};
    case Prop::Talk: return {100, 24};
    case Prop::Calculator: return {104, 98};
    case Prop::Flag: return {100, 118};
    case Prop::DevilHorns: return {64, 16};
    case Prop::Leaf: return {64, 14};
    case Prop::Mask: return {64, 86};
    case Prop::Wand: return {84, 116};
    case Prop::Blush: return {64, 74};
    case Prop::Scissors: return {102, 96};
    case Prop::Notes: return {106, 22};
    case Prop::Violin: return {100, 90};
    case Prop::House: return {102, 94};
    case Prop::Sweat: return {100, 32};
    case Prop::Coin:
    case Prop::Ten:
    case Prop::Bomb: return {102, 100};
    default: return {};
    }
}

/// The wrist of a hand, about which it swings.
Anchor HandAnchor(Prop prop) {
    // The default serves the open palm, which stands at 100, 112. Props that are not hands get it
    // too, but their hand markup is empty and AddPart drops them. A wrist may lie outside the
    // icon: the pointing hand's is at y = 134, below the 128-unit picture, so that the hand rises
    // from the lower edge.
    switch (prop) {
    case Prop::Wave: return {98, 114};
    case Prop::Peace: return {102, 116};
    case Prop::Horns: return {102, 118};
    case Prop::Finger: return {74, 134};
    case Prop::ThumbDown: return {100, 72};
    default: return {100, 112};
    }
}

/// The side of a prop's or a hand's layer, its anchor at the centre.
constexpr double PART_SIDE = 160;

// A format string that takes the light colour and then the dark one, so it has to go through Add
// and not Raw. The hand's gradient uses user space, in the hand's own frame, so palm and fingers
// share one run of colour. A gradient fitted to each shape's bounding box would not paint a
// perfectly vertical finger, whose box has no width.
constexpr const char* FACE_DEFS = R"svg(<defs><radialGradient id="own_face" cx=".4" cy=".32" r=".75"><stop
    stop-color="{}"/><stop offset="1" stop-color="{}"/></radialGradient>
    <linearGradient id="own_hand" gradientUnits="userSpaceOnUse" x1="-20" y1="-56" x2="18" y2="6"><stop
    stop-color="#ffe2c2"/><stop offset=".55" stop-color="#f2bf8c"/><stop offset="1" stop-color="#d9955a"/>
    </linearGradient></defs>)svg";

void DrawHead(Svg& svg) {
    // Needs FACE_DEFS in the same picture, as the face is filled with own_face. The blurred circle
    // comes first and 6 units lower, so it shows only as a shadow under the face.
    svg.Raw(R"svg(<circle cx="64" cy="70" r="52" opacity=".35" filter="url(#blur6)"/>
            <circle cx="64" cy="64" r="52" fill="url(#own_face)" stroke="#c77a0f" stroke-width="2"/>
            <ellipse cx="52" cy="34" rx="26" ry="12" fill="#fff" opacity=".35"/>)svg");
}

/// A layer of the moving emoji: the markup moved so that its anchor lies at the layer's centre.
void AddPart(Gallery& gallery, const std::string& name, const Face& face, const std::string& markup, Anchor anchor) {
    // A face without a prop or hand gets no picture of that name, so whoever loads the layers
    // cannot count on them being there.
    if (markup.empty()) return;
    Svg svg(PART_SIDE, PART_SIDE);
    svg.Add(FACE_DEFS, face.light, face.dark);
    // Moves the anchor to 80, 80. For the coin at 102, 100 the shift is -22, -20. Turning or
    // scaling the layer about its centre then moves the part about its anchor, and placing that
    // centre on the anchor puts the part back where the icon has it.
    svg.Add(R"svg(<g transform="translate({} {})">)svg", PART_SIDE / 2 - anchor.x, PART_SIDE / 2 - anchor.y);
    svg.Raw(markup).End();
    gallery.Add(name, svg);
}

// Each entry gives an icon, a face layer and an eye layer, plus one more for its prop or its hand
// if it has either. The length is a template parameter because the tables differ in size.
template <size_t N>
void DrawSet(Gallery& gallery, int set, const std::array<Face, N>& faces) {
    for (size_t id = 0; id < N; ++id) {
        const Face& face = faces[id];
        const std::string name = fmt::format("emoji/{}_{}", set, id);
        // The icon, whole.
        Svg svg(SIDE, SIDE);
        svg.Add(FACE_DEFS, face.light, face.dark);
        DrawHead(svg);
        // Later shapes cover earlier ones. The mouth hides the lower ends of the tears, which
        // reach y = 80 while the laugh opens at 74, and the prop and hand lie over the whole face.
        DrawEyes(svg, face.eyes);
        DrawMouth(svg, face.mouth);
        svg.Raw(PropMarkup(face.prop));
        svg.Raw(HandMarkup(face.prop));
        gallery.Add(name, svg);

        // The parts that move over the seat: the face with its mouth, the eyes (or glasses), the prop and the hand.
        Svg head(SIDE, SIDE);
        // Every picture stands alone, so the gradients must be added again for each one that uses
        // them.
        head.Add(FACE_DEFS, face.light, face.dark);
        DrawHead(head);
        DrawMouth(head, face.mouth);
        gallery.Add(name + "_face", head);
        // Same size and coordinates as the face layer, so the two line up when stacked without any
        // offset.
        Svg eyes(SIDE, SIDE);
        DrawEyes(eyes, face.eyes);
        gallery.Add(name + "_eyes", eyes);
        AddPart(gallery, name + "_prop", face, PropMarkup(face.prop), PropAnchor(face.prop));
        AddPart(gallery, name + "_hand", face, HandMarkup(face.prop), HandAnchor(face.prop));
    }
}

// The number passed here goes into the picture names and starts at 0, one less than the number in
// the table's own name.
void DrawEmoji(Gallery& gallery) {
    DrawSet(gallery, 0, SET_1);
    DrawSet(gallery, 1, SET_2);
    DrawSet(gallery, 2, SET_3);
    DrawSet(gallery, 3, SET_4);
    DrawSet(gallery, 4, SET_5);
}
const Family EMOJI(DrawEmoji);

} // namespace
} // namespace Quorvel::Art
