/*
 * Turns chip values into chip ids and back, and fills a table with chips without opening a scene.
 */
#pragma once

#include "roulette_table/rules/bet_table.h"

#include <algorithm>

namespace Quorvel::Casino::RouletteTable {

inline constexpr int RED = Bets::ID_DOWN_BET_RED, BLACK_FIELD = Bets::ID_DOWN_BET_BLACK;
inline constexpr int64_t RICH = 1'000'000'000'000;

/// The id of the chip of that value.
inline int Chip(int64_t value) {
    // A value that no chip has gives the id one past the last, which the bounds check in ValuesOf
    // then rejects.
    return int(std::ranges::find(Chips::CHIP_VALUE, value) - Chips::CHIP_VALUE.begin());
}

using Values = std::vector<int64_t>;

inline Values ValuesOf(const std::vector<int>& valueIds) {
    Values values;
    for (int id : valueIds) values.push_back(Chips::CHIP_VALUE.at(id));
    return values;
}

inline void Lay(BetTable& table, int position, const Values& values) {
    for (int64_t value : values) table.Place(MakeChip(Chip(value), position, RICH));
}

} // namespace Quorvel::Casino::RouletteTable
