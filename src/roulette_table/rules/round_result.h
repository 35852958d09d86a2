#pragma once

#include <cstdint>
#include <vector>

namespace Quorvel::Casino::RouletteTable {

class BetTable;

/// What a number does to the bets on a table.
struct RoundResult {
    int64_t bet = 0;
    /// All that the winning chips return, their stakes included.
    int64_t winValue = 0;
    int64_t lostValue = 0;
    std::vector<int> wonPositions;
    std::vector<int> lostPositions;

    int64_t Net() const { return winValue - bet; }
};

RoundResult Settle(const BetTable& table, int number, bool american);

} // namespace Quorvel::Casino::RouletteTable
