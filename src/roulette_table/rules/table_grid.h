#pragma once

#include "engine/base/math.h"
#include "roulette/rules/bets.h"

/// Where everything lies on the cloth, measured from its centre. The picture, the fields and the chips all come
/// from here.
namespace Quorvel::Casino::RouletteTable::Grid {

inline constexpr Vec2 CELL{122, 146};
inline constexpr float OUTSIDE_HEIGHT = 104;
/// The edges of the block of the numbers 1 to 36.
inline constexpr float LEFT = -6 * CELL.x, RIGHT = 6 * CELL.x;
inline constexpr float TOP = 1.5f * CELL.y + OUTSIDE_HEIGHT, BOTTOM = TOP - 3 * CELL.y;
/// How far a bet on a line reaches into the numbers on each side.
inline constexpr float LINE_REACH = 21;
/// How far the picture of a light spills over its cell.
inline constexpr float LIGHT_MARGIN = 28;

inline Rect Box(Vec2 min, Vec2 size) {
    return {min, min + size};
}

inline Rect NumberCell(int number, bool american) {
    const Vec2 zeroSize{CELL.x, (american ? 1.5f : 3) * CELL.y};
    if (number == 0) return Box({LEFT - CELL.x, BOTTOM}, zeroSize);
    if (number == Bets::DOUBLE_ZERO) return Box({LEFT - CELL.x, TOP - zeroSize.y}, zeroSize);
    return Box(Vec2{LEFT, BOTTOM} + Vec2((number - 1) / 3, (number - 1) % 3) * CELL, CELL);
}

inline Rect OutsideCell(int position) {
    const auto strip = [](int index, int streets, int row) {
        const Vec2 size{float(streets) * CELL.x, OUTSIDE_HEIGHT};
        return Box(Vec2{LEFT, BOTTOM} + Vec2(index, -row) * size, size);
    };
    if (position < Bets::ID_UP_BET_1ST_12) return strip(position - Bets::ID_DOWN_BET_1_TO_18, 2, 2);
    if (position < Bets::ID_RIGHT_BET_2_TO_1_BOTTOM) return strip(position - Bets::ID_UP_BET_1ST_12, 4, 1);
    return Box({RIGHT, BOTTOM + float(position - Bets::ID_RIGHT_BET_2_TO_1_BOTTOM) * CELL.y}, CELL);
}

/// The area that takes a position's taps. Its chips lie in the middle. Where two overlap, the smaller one counts.
inline Rect FieldRect(int position, bool american) {
    if (Bets::IsOutsideBet(position)) return OutsideCell(position);
    Bets::NumberSet numbers = Bets::CoveredNumbers(position);
    if (std::has_single_bit(numbers)) return NumberCell(std::countr_zero(numbers), american);

    // A bet lies where its numbers meet; one that takes in whole streets, at their foot.
    const Bets::NumberSet nearRow = Bets::NumberRun(1, 34, 3);
    const bool onStreets = numbers & numbers >> 1 & numbers >> 2 & nearRow;
    if (onStreets) numbers &= nearRow | Bets::Numbers({0});

    Rect meeting{{LEFT - CELL.x, BOTTOM}, {RIGHT, onStreets ? BOTTOM : TOP}};
    for (int number = 0; number <= Bets::DOUBLE_ZERO; ++number) {
        if (!Bets::Contains(numbers, number)) continue;
        const Rect cell = NumberCell(number, american);
        meeting.min = {std::max(meeting.min.x, cell.min.x), std::max(meeting.min.y, cell.min.y)};
        meeting.max = {std::min(meeting.max.x, cell.max.x), std::min(meeting.max.y, cell.max.y)};
    }
    const Vec2 reach{meeting.Size().x > 0 ? 0 : LINE_REACH, meeting.Size().y > 0 ? 0 : LINE_REACH};
    return {meeting.min - reach, meeting.max + reach};
}

inline Vec2 ChipSpot(int position, bool american) {
    return FieldRect(position, american).Center();
}

} // namespace Quorvel::Casino::RouletteTable::Grid
