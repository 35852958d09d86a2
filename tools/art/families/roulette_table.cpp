/*
 * Draws the betting table: a layout with one zero and one with two, a light and a glow for three
 * cell shapes, and three markers. Cells and zero shapes are measured by Grid, so the art follows
 * its sizes. The layout passes each rectangle through Flipped first, and Outline then gives cells
 * and lights the same kind of path. DrawTable adds the eleven results to the gallery once
 * Family::DrawAll calls it.
 */
#include "art/family.h"
#include "roulette_table/rules/table_grid.h"

namespace Quorvel::Art {
namespace {

using namespace Casino::Bets;
namespace Grid = Casino::RouletteTable::Grid;

constexpr const char* LINE = "#f1e2ae";

/// The grid's y runs up, a picture's down.
Rect Flipped(const Rect& rect) {
    // The two y values also change places, so min stays below max: 10 to 40 becomes -40 to -10.
    return {{rect.min.x, -rect.max.y}, {rect.max.x, -rect.min.y}};
}

/// A cell's outline. The zeros come to a point on the left.
std::string Outline(const Rect& cell, bool pointed) {
    // A pointed cell from 0 to 80 both ways gives M30 0 H80 V80 H30 L0 40 Z. Without the point,
    // the last corner lies on the straight left side and leaves a plain rectangle.
    const float shoulder = cell.min.x + (pointed ? 30 : 0);
    return fmt::format("M{} {}H{}V{}H{}L{} {}Z", shoulder, cell.min.y, cell.max.x, cell.max.y, shoulder, cell.min.x,
                       cell.Center().y);
}

void AddText(Svg& svg, Vec2 at, double size, const std::string& text) {
    // The y of an SVG text is its baseline, so the shift, 19.88 units at size 56, brings the
    // middle of the figures to the point given.
    svg.Add(R"(<text x="{}" y="{}" font-family="Roboto Slab" font-weight="700" font-size="{}" text-anchor="middle"
        fill="#fff6e0">{}</text>)",
            at.x, at.y + size * 0.355, size, text);
}

void AddCell(Svg& svg, const Rect& cell, bool pointed = false) {
    svg.Add(R"(<path d="{}" fill="#021a10" fill-opacity=".16" stroke="{}" stroke-width="3" stroke-linejoin="round"/>)",
            Outline(cell, pointed), LINE);
}

const char* PaintOf(NumberColor color) {
    return color == NumberColor::Red ? "url(#red)" : color == NumberColor::Black ? "url(#black)" : "url(#green)";
}

void DrawNumber(Svg& svg, int number, bool american) {
    const Rect cell = Flipped(Grid::NumberCell(number, american));
    const NumberColor color = GetNumberColor(number);
    const bool zero = color == NumberColor::Green;
    const Vec2 at = cell.Center() + Vec2{zero ? 3 : 0, 0};
    const Vec2 half = zero ? Vec2{42, 56} : Vec2{47, 56};
    AddCell(svg, cell, zero);
    // With the radius at half the width the ends are round: 94 by 112 leaves 18 units of straight
    // side. The first rectangle is the shadow, 3 units lower.
    svg.Add(R"(<rect x="{0}" y="{1}" width="{3}" height="{4}" rx="{5}" opacity=".3"/>
        <rect x="{0}" y="{2}" width="{3}" height="{4}" rx="{5}" fill="{6}" stroke="#fff" stroke-opacity=".16" stroke-width="1.5"/>)",
            at.x - half.x, at.y - half.y + 3, at.y - half.y, 2 * half.x, 2 * half.y, half.x, PaintOf(color));
    AddText(svg, at, 56, NumberText(number));
}

void DrawOutsideBet(Svg& svg, int position) {
    const Rect cell = Flipped(Grid::OutsideCell(position));
    const Vec2 at = cell.Center();
    // Bit n stands for number n. For 1 to 18 the lowest set bit is 1 and the bit width is 19, so
    // the label reads 1 – 18.
    const NumberSet numbers = CoveredNumbers(position);
    AddCell(svg, cell);
    // The diamond takes its colour from the lowest number the bet covers. Further down, the 2-to-1
    // bets print the multiplier less one, so 3 gives 2:1, and even and odd get no text, since a
    // range such as 2 – 36 would mislead.
    if (position == ID_DOWN_BET_RED || position == ID_DOWN_BET_BLACK)
        // A lacquered diamond: a soft shadow under it, its colour, the lit upper facets and a gold edge.
        svg.Add(R"svg(<path d="M{0} {2}l88-39 88 39-88 39z" fill="#000" opacity=".35" filter="url(#blur2)"/>
            <path d="M{0} {1}l88-39 88 39-88 39z" fill="{3}"/>
            <path d="M{0} {1}l88-39 88 39-88 8z" fill="#fff" fill-opacity=".2"/>
            <path d="M{4} {1}l70-31 70 31" fill="none" stroke="#fff" stroke-opacity=".35" stroke-width="2" stroke-linecap="round"/>
            <path d="M{0} {1}l88-39 88 39-88 39z" fill="none" stroke="{5}" stroke-width="2.5" stroke-linejoin="round"/>)svg",
                at.x - 88, at.y, at.y + 4, PaintOf(GetNumberColor(std::countr_zero(numbers))), at.x - 70, LINE);
    else if (position >= ID_RIGHT_BET_2_TO_1_BOTTOM)
        AddText(svg, at, 44, fmt::format("{}:1", GetMultiplier(position) - 1));
    else if (position != ID_DOWN_BET_EVEN && position != ID_DOWN_BET_ODD)
        AddText(svg, at, 46, fmt::format("{} – {}", std::countr_zero(numbers), std::bit_width(numbers) - 1));
}

Svg DrawLayout(bool american) {
    const Vec2 half{Grid::RIGHT + Grid::CELL.x + 4, Grid::TOP + 4};
    Svg svg(2 * half.x, 2 * half.y);
    svg.Group(half.x, half.y);
    // Needs DOUBLE_ZERO to follow 36 directly, since every value up to it is drawn.
    for (int number = 0; number <= (american ? DOUBLE_ZERO : 36); ++number) DrawNumber(svg, number, american);
    // Needs the outside bets to have consecutive ids that start with this one; the loop ends at
    // the first id that is not such a bet.
    for (int position = ID_DOWN_BET_1_TO_18; IsOutsideBet(position); ++position) DrawOutsideBet(svg, position);
    return svg.End();
}

/// A light fills its cell; a glow also spills over the lines.
void DrawLights(Gallery& gallery, const char* shape, Vec2 size, bool pointed) {
    const std::string outline = Outline(Grid::Box(Vec2(Grid::LIGHT_MARGIN), size), pointed);
    Svg light(size.x + 2 * Grid::LIGHT_MARGIN, size.y + 2 * Grid::LIGHT_MARGIN);
    // Two borders of 56 take 112 units, so 80 and both margins must come to more. Pointed shapes
    // get no borders and are drawn at the full size of their cell instead.
    if (!pointed) light.Slice(56, 56, 56, 56);
    // Copied after the slice but before any shape, so the glow has the same borders without the
    // light's paint.
    Svg glow = light;

    light.Add(R"svg(<path d="{0}" fill="#fff3c4" fill-opacity=".5"/>
        <path d="{0}" fill="none" stroke="#fff3c4" stroke-width="5" filter="url(#blur2)"/>)svg",
              outline);
    // Half of the 20-wide stroke falls outside the outline even before the blur, and LIGHT_MARGIN
    // has to hold it.
    glow.Add(R"svg(<path d="{0}" fill="#ffe98f" fill-opacity=".3"/>
        <path d="{0}" fill="none" stroke="#ffd24d" stroke-width="20" filter="url(#blur6)"/>
        <path d="{0}" fill="none" stroke="#fff8d6" stroke-width="6" filter="url(#blur2)"/>)svg",
             outline);
    gallery.Add(fmt::format("roulette_table/{}_light", shape), light);
    gallery.Add(fmt::format("roulette_table/{}_glow", shape), glow);
}

Svg DrawMarker(NumberColor color) {
    return Svg(124, 140).Add(R"svg(<path d="M62 130Q50 110 34 100A51 51 0 1 1 90 100Q74 110 62 130Z" fill="url(#gold)"
        stroke="#7a5212" stroke-width="1.5" filter="url(#shadow)"/>
        <circle cx="62" cy="57" r="44" fill="{}" stroke="#7a5212" stroke-width="1.5"/>
        <path d="M21 49A42 42 0 0 1 103 49Q62 36 21 49Z" fill="url(#gloss)" opacity=".6"/>)svg",
                             PaintOf(color));
}

void DrawTable(Gallery& gallery) {
    gallery.Add("roulette_table/layout_european", DrawLayout(false));
    gallery.Add("roulette_table/layout_american", DrawLayout(true));
    DrawLights(gallery, "square", {80, 80}, false);
    DrawLights(gallery, "zero", Grid::NumberCell(0, false).Size(), true);
    DrawLights(gallery, "zero_usa", Grid::NumberCell(0, true).Size(), true);
    gallery.Add("roulette_table/marker_red", DrawMarker(NumberColor::Red));
    gallery.Add("roulette_table/marker_black", DrawMarker(NumberColor::Black));
    gallery.Add("roulette_table/marker_green", DrawMarker(NumberColor::Green));
}

const Family TABLE(DrawTable);

} // namespace
} // namespace Quorvel::Art
