#pragma once

#include "core/defs/bet_positions.h"
#include "core/defs/record_sizes.h"

#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>

/// The rules of the layout: where a chip can lie, which numbers that covers and what it pays.
///
/// Positions 0 to 36 are the straight bets on those numbers. Position ids are kept in saves, so they never change.
namespace Quorvel::Casino::Bets {

/// The number that stands for "00".
inline constexpr int DOUBLE_ZERO = 37;

inline constexpr int TOTAL_POSITIONS = 157;
inline constexpr int TOTAL_POSITIONS_AMERICAN = 164;

// Runs of like positions, by their first and last member. `PositionCovering` finds those in between.
inline constexpr int ID_TWO_NUMBERS_HORIZONTAL_1_2 = 37, ID_TWO_NUMBERS_HORIZONTAL_35_36 = 60;
inline constexpr int ID_TWO_NUMBERS_VERTICAL_1_4 = 61, ID_TWO_NUMBERS_VERTICAL_33_36 = 93;
inline constexpr int ID_THREE_NUMBERS_1_2_3 = 94, ID_THREE_NUMBERS_34_35_36 = 105;
inline constexpr int ID_FOUR_NUMBERS_1_2_4_5 = 106, ID_FOUR_NUMBERS_32_33_35_36 = 127;
inline constexpr int ID_SIX_NUMBERS_1_2_3_4_5_6 = 128, ID_SIX_NUMBERS_31_32_33_34_35_36 = 138;

inline constexpr int ID_TRIO_0_1_2 = 139;
inline constexpr int ID_TRIO_0_2_3 = 140; // European only.
inline constexpr int ID_FIRST_FOUR = 141; // European only.
// 142 to 153: the outside bets, in core/defs/bet_positions.h.
inline constexpr int ID_TWO_NUMBERS_VERTICAL_0_1 = 154;
inline constexpr int ID_TWO_NUMBERS_VERTICAL_0_2 = 155;
inline constexpr int ID_TWO_NUMBERS_VERTICAL_0_3 = 156; // European only.

// American only.
inline constexpr int ID_ONE_NUMBER_00 = 157;
inline constexpr int ID_TWO_NUMBERS_HORIZONTAL_0_00 = 158;
inline constexpr int ID_TWO_NUMBERS_VERTICAL_00_2 = 159;
inline constexpr int ID_TWO_NUMBERS_VERTICAL_00_3 = 160;
inline constexpr int ID_TRIO_0_00_2 = 161;
inline constexpr int ID_TRIO_00_2_3 = 162;
inline constexpr int ID_TOP_LINE = 163;

enum class NumberColor { None, Red, Black, Green };

/// A set of numbers: bit n stands for the number n.
using NumberSet = std::uint64_t;

constexpr NumberSet Numbers(std::initializer_list<int> numbers) {
    NumberSet set = 0;
    for (int number : numbers) set |= NumberSet{1} << number;
    return set;
}

constexpr NumberSet NumberRun(int first, int last, int step = 1) {
    NumberSet set = 0;
    for (int number = first; number <= last; number += step) set |= NumberSet{1} << number;
    return set;
}

constexpr bool Contains(NumberSet set, int number) {
    return number >= 0 && number <= DOUBLE_ZERO && (set >> number & 1);
}

inline constexpr NumberSet RED_NUMBERS = Numbers({1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36});

/// Whatever is neither red nor green is black, the empty mark of a history included.
constexpr NumberColor GetNumberColor(int number) {
    if (number == 0 || number == DOUBLE_ZERO) return NumberColor::Green;
    return Contains(RED_NUMBERS, number) ? NumberColor::Red : NumberColor::Black;
}

inline std::string NumberText(int number) {
    return number == DOUBLE_ZERO ? "00" : std::to_string(number);
}

constexpr int PositionCount(bool american) {
    return american ? TOTAL_POSITIONS_AMERICAN : TOTAL_POSITIONS;
}

constexpr bool IsOnTable(int position, bool american) {
    const bool europeanOnly =
        position == ID_TRIO_0_2_3 || position == ID_FIRST_FOUR || position == ID_TWO_NUMBERS_VERTICAL_0_3;
    return position >= 0 && position < PositionCount(american) && !(american && europeanOnly);
}

constexpr bool IsOutsideBet(int position) {
    return position >= ID_DOWN_BET_1_TO_18 && position <= ID_RIGHT_BET_2_TO_1_TOP;
}

/// The numbers that a position covers on a table that has it; none for an id that is no position.
constexpr NumberSet CoveredNumbers(int position) {
    // Splits within a street and corners both start at 1, 2, 4, 5, 7, 8 and so on.
    const auto lowerOfStreet = [](int index) { return index / 2 * 3 + index % 2 + 1; };

    if (position < 0) return 0;
    if (position < ID_TWO_NUMBERS_HORIZONTAL_1_2) return Numbers({position});
    if (position <= ID_TWO_NUMBERS_HORIZONTAL_35_36)
        return Numbers({0, 1}) << lowerOfStreet(position - ID_TWO_NUMBERS_HORIZONTAL_1_2);
    if (position <= ID_TWO_NUMBERS_VERTICAL_33_36) return Numbers({1, 4}) << (position - ID_TWO_NUMBERS_VERTICAL_1_4);
    if (position <= ID_THREE_NUMBERS_34_35_36) return NumberRun(1, 3) << 3 * (position - ID_THREE_NUMBERS_1_2_3);
    if (position <= ID_FOUR_NUMBERS_32_33_35_36)
        return Numbers({0, 1, 3, 4}) << lowerOfStreet(position - ID_FOUR_NUMBERS_1_2_4_5);
    if (position <= ID_SIX_NUMBERS_31_32_33_34_35_36)
        return NumberRun(1, 6) << 3 * (position - ID_SIX_NUMBERS_1_2_3_4_5_6);

    switch (position) {
    case ID_TRIO_0_1_2: return Numbers({0, 1, 2});
    case ID_TRIO_0_2_3: return Numbers({0, 2, 3});
    case ID_FIRST_FOUR: return Numbers({0, 1, 2, 3});
    case ID_DOWN_BET_1_TO_18: return NumberRun(1, 18);
    case ID_DOWN_BET_EVEN: return NumberRun(2, 36, 2);
    case ID_DOWN_BET_RED: return RED_NUMBERS;
    case ID_DOWN_BET_BLACK: return NumberRun(1, 36) & ~RED_NUMBERS;
    case ID_DOWN_BET_ODD: return NumberRun(1, 35, 2);
    case ID_DOWN_BET_19_TO_36: return NumberRun(19, 36);
    case ID_UP_BET_1ST_12: return NumberRun(1, 12);
    case ID_UP_BET_2ND_12: return NumberRun(13, 24);
    case ID_UP_BET_3RD_12: return NumberRun(25, 36);
    case ID_RIGHT_BET_2_TO_1_BOTTOM: return NumberRun(1, 34, 3);
    case ID_RIGHT_BET_2_TO_1_MIDDLE: return NumberRun(2, 35, 3);
    case ID_RIGHT_BET_2_TO_1_TOP: return NumberRun(3, 36, 3);
    case ID_TWO_NUMBERS_VERTICAL_0_1: return Numbers({0, 1});
    case ID_TWO_NUMBERS_VERTICAL_0_2: return Numbers({0, 2});
    case ID_TWO_NUMBERS_VERTICAL_0_3: return Numbers({0, 3});
    case ID_ONE_NUMBER_00: return Numbers({DOUBLE_ZERO});
    case ID_TWO_NUMBERS_HORIZONTAL_0_00: return Numbers({0, DOUBLE_ZERO});
    case ID_TWO_NUMBERS_VERTICAL_00_2: return Numbers({DOUBLE_ZERO, 2});
    case ID_TWO_NUMBERS_VERTICAL_00_3: return Numbers({DOUBLE_ZERO, 3});
    case ID_TRIO_0_00_2: return Numbers({0, DOUBLE_ZERO, 2});
    case ID_TRIO_00_2_3: return Numbers({DOUBLE_ZERO, 2, 3});
    case ID_TOP_LINE: return Numbers({0, DOUBLE_ZERO, 1, 2, 3});
    default: return 0;
    }
}

/// The position that covers exactly these numbers, or −1: `PositionCovering(Numbers({8, 11}))`.
constexpr int PositionCovering(NumberSet numbers) {
    for (int position = 0; position < TOTAL_POSITIONS_AMERICAN; ++position)
        if (CoveredNumbers(position) == numbers) return position;
    return -1;
}

/// Whether a chip on that position wins when the number comes up.
constexpr bool IsSelectedFieldNumber(int position, int number, bool american) {
    return IsOnTable(position, american) && Contains(CoveredNumbers(position), number);
}

/// What a winning chip returns for each chip staked, the stake included; 0 for an id that is no position.
constexpr int GetMultiplier(int position) {
    const int covered = std::popcount(CoveredNumbers(position));
    return covered == 0 ? 0 : RecordSizes::MOST_RETURNED_PER_CHIP / covered;
}

/// The return of a winning stake, the stake included.
constexpr std::int64_t GetWinValue(int position, std::int64_t stake) {
    constexpr std::int64_t MOST = std::numeric_limits<std::int64_t>::max();
    const int multiplier = GetMultiplier(position);
    return multiplier > 0 && stake > MOST / multiplier ? MOST : stake * multiplier;
}

namespace Detail {

/// Ranks the positions line by line from the far edge of the table, so that nearer piles overlap farther ones.
constexpr std::array<int, TOTAL_POSITIONS_AMERICAN> RankPositions(bool american) {
    std::array<int, TOTAL_POSITIONS_AMERICAN> ranks{};
    int next = 0;
    const auto rank = [&](std::initializer_list<int> positions) {
        for (int position : positions)
            if (IsOnTable(position, american)) ranks[std::size_t(position)] = next++;
    };
    // Twelve positions along the table, with one more between each two of them.
    const auto line = [&](int first, int firstBetween, int step) {
        for (int street = 0; street < 12; ++street) {
            rank({first + street * step});
            if (street < 11) rank({firstBetween + street * step});
        }
    };

    rank({ID_TWO_NUMBERS_VERTICAL_0_3, ID_TWO_NUMBERS_VERTICAL_00_3});
    line(3, ID_TWO_NUMBERS_VERTICAL_1_4 + 2, 3);
    rank({ID_RIGHT_BET_2_TO_1_TOP, ID_TRIO_0_2_3, ID_ONE_NUMBER_00, ID_TRIO_00_2_3});
    line(ID_TWO_NUMBERS_HORIZONTAL_1_2 + 1, ID_FOUR_NUMBERS_1_2_4_5 + 1, 2);
    american ? rank({ID_TWO_NUMBERS_VERTICAL_00_2, ID_TRIO_0_00_2}) : rank({0, ID_TWO_NUMBERS_VERTICAL_0_2});
    line(2, ID_TWO_NUMBERS_VERTICAL_1_4 + 1, 3);
    rank({ID_RIGHT_BET_2_TO_1_MIDDLE});
    if (american) rank({ID_TWO_NUMBERS_VERTICAL_0_2, 0});
    rank({ID_TRIO_0_1_2});
    line(ID_TWO_NUMBERS_HORIZONTAL_1_2, ID_FOUR_NUMBERS_1_2_4_5, 2);
    rank({ID_TWO_NUMBERS_VERTICAL_0_1});
    line(1, ID_TWO_NUMBERS_VERTICAL_1_4, 3);
    rank({ID_RIGHT_BET_2_TO_1_BOTTOM, ID_FIRST_FOUR, ID_TOP_LINE});
    line(ID_THREE_NUMBERS_1_2_3, ID_SIX_NUMBERS_1_2_3_4_5_6, 1);
    for (int position = ID_UP_BET_1ST_12; position <= ID_UP_BET_3RD_12; ++position) rank({position});
    for (int position = ID_DOWN_BET_1_TO_18; position <= ID_DOWN_BET_19_TO_36; ++position) rank({position});
    return ranks;
}

inline constexpr std::array RANKS{RankPositions(false), RankPositions(true)};

} // namespace Detail

/// Chips on a position of higher rank are drawn over those of lower rank. An unknown position ranks 0.
constexpr int GetOrderedChipPosition(int position, bool american) {
    return IsOnTable(position, american) ? Detail::RANKS[american][std::size_t(position)] : 0;
}

} // namespace Quorvel::Casino::Bets
