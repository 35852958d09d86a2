/*
 * Checks the amounts offered for a bet or raise: the limit comes first, then multiples of the big
 * blind down to the smallest raise, with a wider step once the list would pass 50 rows.
 */
#include "poker/table/rules/bet_list.h"

#include <gtest/gtest.h>

namespace Quorvel::Casino::Poker {
namespace {

using Amounts = std::vector<std::int64_t>;

// Stack and limit are both max and the seat has bet nothing, so it owes the whole highest bet.
BetLimits Limits(std::int64_t bigBlind, std::int64_t owed, std::int64_t max) {
    return {.bigBlind = bigBlind, .highestBet = owed, .bet = 0, .stack = max, .maxBetRaiseValue = max};
}

TEST(PokerBetList, RowsRunFromTheLimitDownToTheSmallestRaise) {
    EXPECT_EQ(BetListAmounts(Limits(100, 0, 950)), (Amounts{950, 900, 800, 700, 600, 500, 400, 300, 200, 100}));
    EXPECT_EQ(BetListMiddleRow(10), 4);
    EXPECT_EQ(BetListAmounts(Limits(100, 150, 1000)), (Amounts{1000, 900, 800, 700, 600, 500, 400, 300, 200}));
    // The next multiple above 200 is 300, past the limit, so the limit stands alone.
    EXPECT_EQ(BetListAmounts(Limits(100, 200, 250)), Amounts{250});
    EXPECT_EQ(BetListAmounts(Limits(100, 0, 60)), Amounts{60});
    EXPECT_EQ(BetListAmounts(Limits(100, 0, 0)), Amounts{});
}

TEST(PokerBetList, TooManyRowsWidenTheStep) {
    const Amounts tenThousand = BetListAmounts(Limits(100, 0, 10000));
    ASSERT_EQ(tenThousand.size(), 50u);
    EXPECT_EQ(tenThousand[0], 10000);
    EXPECT_EQ(tenThousand[1], 9700);
    EXPECT_EQ(tenThousand.back(), 100);

    const Amounts ragged = BetListAmounts(Limits(100, 0, 10050));
    // Rows 1 to 33 fall from 10000 to 400, 300 apart.
    ASSERT_EQ(ragged.size(), 35u);
    EXPECT_EQ(ragged[0], 10050);
    EXPECT_EQ(ragged[1], 10000);
    EXPECT_EQ(ragged[33], 100 + 300);

    // The flop of the first hand at 250 000: 246 500 behind, blinds of 2 500.
    const Amounts flop = BetListAmounts(Limits(2500, 0, 246500));
    ASSERT_EQ(flop.size(), 50u);
    EXPECT_EQ(flop.front(), 246500);
    EXPECT_EQ(flop.back(), 2500);
    // Row 24: 25 steps of 5000 above 2500.
    EXPECT_EQ(flop[size_t(BetListMiddleRow(50))], 127500);
}

} // namespace
} // namespace Quorvel::Casino::Poker
