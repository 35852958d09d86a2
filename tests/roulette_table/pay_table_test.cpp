/*
 * Checks the payouts of Settle and the chip spots of Grid against a pay table built here on its
 * own. PayTable maps each position id to the numbers it covers and its multiplier, and both the
 * payout test and the grid test walk through that map. In the American table the number 37 stands
 * for the double zero.
 */
#include "roulette_table/rules/round_result.h"
#include "roulette_table/rules/table_grid.h"
#include "roulette_table/table_builder.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace Quorvel::Casino::RouletteTable {
namespace {

// The multiplier includes the returned stake, so a single number has 36 and not 35.
struct Bet {
    std::set<int> numbers;
    int multiplier;
};

// Both ends are included when the step meets them: Run(1, 35, 2) gives the odd numbers up to 35.
std::set<int> Run(int first, int last, int step = 1) {
    std::set<int> numbers;
    for (int n = first; n <= last; n += step) numbers.insert(n);
    return numbers;
}

/// The house's pay table by position id, written out apart from the game's own rules.
std::map<int, Bet> PayTable(bool american) {
    std::map<int, Bet> bets;
    int id = 0;
    // Ids are handed out in the order of the calls, so moving or inserting a line shifts every id
    // after it.
    const auto add = [&](std::set<int> numbers, int multiplier) { bets[id++] = {std::move(numbers), multiplier}; };
    for (int n = 0; n <= 36; ++n) add({n}, 36);
    // The numbers lie in threes, so a multiple of 3 has no neighbour n + 1 beside it: 3 and 4 do
    // not touch.
    for (int n = 1; n <= 35; ++n)
        if (n % 3 != 0) add({n, n + 1}, 18);
    for (int n = 1; n <= 33; ++n) add({n, n + 3}, 18);
    for (int n = 1; n <= 34; n += 3) add(Run(n, n + 2), 12);
    for (int n = 1; n <= 32; ++n)
        if (n % 3 != 0) add({n, n + 1, n + 3, n + 4}, 9);
    for (int n = 1; n <= 31; n += 3) add(Run(n, n + 5), 6);
    add({0, 1, 2}, 12), add({0, 2, 3}, 12), add({0, 1, 2, 3}, 9);
    add(Run(1, 18), 2), add(Run(2, 36, 2), 2);
    add({1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36}, 2);
    add({2, 4, 6, 8, 10, 11, 13, 15, 17, 20, 22, 24, 26, 28, 29, 31, 33, 35}, 2);
    add(Run(1, 35, 2), 2), add(Run(19, 36), 2);
    for (int n : {1, 13, 25}) add(Run(n, n + 11), 3);
    for (int n : {1, 2, 3}) add(Run(n, 36, 3), 3);
    for (int n : {1, 2, 3}) add({0, n}, 18);
    if (!american) return bets;

    add({37}, 36), add({0, 37}, 18), add({37, 2}, 18), add({37, 3}, 18);
    add({0, 37, 2}, 12), add({37, 2, 3}, 12), add({0, 37, 1, 2, 3}, 7);
    // These are {0, 2, 3}, {0, 1, 2, 3} and {0, 3}. They are erased after counting so that the
    // other ids stay the same on both tables: 157 + 7 - 3 = 161.
    for (int europeanOnly : {140, 141, 156}) bets.erase(europeanOnly);
    return bets;
}

TEST(PayTable, EveryPositionPaysItsOddsOnEveryNumber) {
    for (bool american : {false, true}) {
        const std::map<int, Bet> bets = PayTable(american);
        ASSERT_EQ(bets.size(), american ? 161u : 157u);
        for (const auto& [position, bet] : bets) {
            BetTable table;
            Lay(table, position, {100, 25});
            for (int number = 0; number <= (american ? 37 : 36); ++number)
                ASSERT_EQ(Settle(table, number, american).winValue,
                          bet.numbers.contains(number) ? 125 * bet.multiplier : 0)
                    << "position " << position << ", number " << number << (american ? ", American" : "");
        }
    }
}

// 17 is black: 100 * 36 + 50 * 2 = 3700 is won on a total stake of 650, and only the 500 on red is
// lost.
TEST(PayTable, AMixedTableSplitsIntoWonAndLostPositions) {
    BetTable table;
    Lay(table, 17, {100});
    Lay(table, RED, {500});
    Lay(table, BLACK_FIELD, {50});
    const RoundResult result = Settle(table, 17, false);
    EXPECT_EQ(result.Net(), 3700 - 650);
    EXPECT_EQ(result.lostValue, 500);
    EXPECT_EQ(result.wonPositions, (std::vector{17, BLACK_FIELD}));
    EXPECT_EQ(result.lostPositions, std::vector{RED});
}

TEST(PayTable, AllInPaysOnTheWholeBalanceAndSaturates) {
    // 7 * 36 = 252, while half of INT64_MAX times 36 would overflow and must stop at INT64_MAX.
    for (const auto& [total, win] : {std::pair<int64_t, int64_t>{7, 252}, {INT64_MAX / 2, INT64_MAX}}) {
        BetTable table;
        table.Place(MakeChip(Chips::CHIP_ALLIN_ID, 5, total));
        EXPECT_EQ(Settle(table, 5, false).winValue, win);
    }
}

TEST(TableGrid, AnInsideBetLiesWhereItsNumbersMeet) {
    for (bool american : {false, true}) {
        for (const auto& [position, bet] : PayTable(american)) {
            // Outside bets have fields of their own and do not lie where number cells meet.
            if (Bets::IsOutsideBet(position)) continue;
            const Vec2 spot = Grid::ChipSpot(position, american);
            // A chip at the foot of the numbers takes in all that lie above it.
            const float reach = spot.y == Grid::BOTTOM ? 3 * Grid::CELL.y : 1;
            std::set<int> touched;
            // A box reaching one unit around the spot overlaps each cell that meets there: one
            // inside a cell, two on an edge, four at a corner. At the foot it is three cells high,
            // so a chip between two columns takes in six numbers.
            for (int number = 0; number <= (american ? 37 : 36); ++number)
                if (Grid::NumberCell(number, american).Overlaps({spot - 1.f, spot + Vec2{1, reach}}))
                    touched.insert(number);
            EXPECT_EQ(touched, bet.numbers) << "position " << position << (american ? ", American" : "");
        }
    }
}

} // namespace
} // namespace Quorvel::Casino::RouletteTable
