#pragma once

#include "poker/table/rules/bet_limits.h"

#include <vector>

namespace Quorvel::Casino::Poker {

/// The most rows that the bet picker shows.
inline constexpr int BET_LIST_MAX_ROWS = 50;

/// The picker's amounts, the largest first: from the raise limit down to the smallest raise, in steps of the big
/// blind, or of a multiple of it where that would give too many rows. Empty if nothing can be bet.
std::vector<std::int64_t> BetListAmounts(const BetLimits& limits);
/// The row that a first opening scrolls to: the middle one, the upper of two.
int BetListMiddleRow(int rows);

} // namespace Quorvel::Casino::Poker
