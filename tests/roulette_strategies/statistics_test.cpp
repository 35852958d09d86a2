/*
 * Checks the arithmetic and the texts behind the statistics dialog without opening it. Spins turns
 * a list of numbers into hits and recency, from which the hot and cold lists and the shares are
 * computed; other tests fill a hits vector, a ScopeData or a record by hand. The last two tests
 * cover the count-up, in which totals, hits and shares move from old to new values in ten steps.
 * Hits are indexed by wheel number, with index 37 present only in the American scopes.
 */
#include "core/records/roulette_player_data.h"
#include "roulette_strategies/rules/statistics_figures.h"

#include <gtest/gtest.h>

namespace Quorvel::Casino::RouletteStrategies {
namespace {

/// A European scope in which these numbers came up, oldest first.
struct Spins {
    // Both vectors are indexed by number. In order, 0 marks the latest number, higher values lie
    // further back, and -1 means it never came up.
    std::vector<std::int64_t> hits = std::vector<std::int64_t>(37, 0);
    std::vector<int> order = std::vector<int>(37, -1);

    explicit Spins(std::initializer_list<int> numbers, int size = 37) {
        hits.resize(std::size_t(size)), order.resize(std::size_t(size), -1);
        for (int number : numbers) {
            // Every number seen so far grows older by one before the new one is set to 0; those at
            // -1 are skipped, or they would look like the latest. After {5, 9, 9}, 9 stands at 0
            // and 5 at 2.
            for (int& recency : order)
                if (recency >= 0) ++recency;
            ++hits[number];
            order[number] = 0;
        }
    }
};

TEST(StatisticsFigures, AnEmptyScope) {
    const Spins none({});
    const HotAndCold lists = SelectHotAndCold(none.hits, none.order);
    EXPECT_TRUE(lists.hot.empty());
    // With no hits and no recency to tell the numbers apart, the lowest six fill the cold list.
    // The hot list stays empty, since a number must have come up to enter it.
    EXPECT_EQ(lists.cold, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // No spins means a total of zero, which must give shares of 0 and not a division by zero.
    for (float share : WheelNumbersPercentage(none.hits)) EXPECT_EQ(share, 0);
    for (float share : LeftPanelPercentage(none.hits)) EXPECT_EQ(share, 0);
    EXPECT_EQ(Summarize({}).winRate, 0);
}

TEST(StatisticsFigures, ASingleSpin) {
    const Spins one({17});
    const HotAndCold lists = SelectHotAndCold(one.hits, one.order);
    EXPECT_EQ(lists.hot, (std::vector<int>{17}));
    EXPECT_EQ(lists.cold, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(WheelNumbersPercentage(one.hits)[17], 100.0f);
    const std::array<float, 6> pairs = LeftPanelPercentage(one.hits);
    // The shares stand in pairs: red and black, even and odd, low and high. 17 is black, odd and
    // low, so one side of each pair takes the full 100.
    EXPECT_EQ(pairs, (std::array<float, 6>{0, 100, 0, 100, 100, 0}));
    EXPECT_EQ(GetNumberHotOrCold(lists, 17), NumberHotOrCold::Hot);
    EXPECT_EQ(GetNumberHotOrCold(lists, 3), NumberHotOrCold::Cold);
    // 30 has no hits either, but the cold list is full at six, so it counts as neutral.
    EXPECT_EQ(GetNumberHotOrCold(lists, 30), NumberHotOrCold::Neutral);
}

TEST(StatisticsFigures, EqualCountsAreOrderedByHowRecentlyTheyCameUp) {
    const Spins spins({5, 9, 9, 5, 12, 12, 30});
    // 5, 9 and 12 twice, 12 the latest; 30 once.
    const HotAndCold lists = SelectHotAndCold(spins.hits, spins.order);
    // Hits decide first, so 30 comes last although it is the latest spin. Among the numbers with
    // two hits, the last appearance decides: 12 is one spin back, 5 three and 9 four.
    EXPECT_EQ(lists.hot, (std::vector<int>{12, 5, 9, 30}));

    // Every number once: the coldest is the one that came up first.
    std::initializer_list<int> all{36, 35, 34, 33, 32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18,
                                   17, 16, 15, 14, 13, 12, 11, 10, 9,  8,  7,  6,  5,  4,  3,  2,  1,  0};
    const Spins everyNumber(all);
    const HotAndCold wide = SelectHotAndCold(everyNumber.hits, everyNumber.order);
    EXPECT_EQ(wide.hot, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(wide.cold, (std::vector<int>{36, 35, 34, 33, 32, 31}));
}

TEST(StatisticsFigures, SharesRoundToEvenAndPairsMakeAHundred) {
    std::vector<std::int64_t> hits(37, 0);
    // Forty spins in all, and zero counts among them: 1 of 40 is 2.5%. The half rounds to the even
    // 2, where rounding up would show 3%.
    hits[7] = 1, hits[0] = 39;
    std::vector<float> shares = WheelNumbersPercentage(hits);
    EXPECT_FLOAT_EQ(shares[7], 2.5f);
    EXPECT_EQ(WheelValueText(shares[7], hits[7], false), "2%");
    EXPECT_EQ(WheelValueText(shares[7], hits[7], true), "1x");
    // The hits decide whether a text appears at all: without one it is empty, even with a share of
    // 0.4.
    EXPECT_EQ(WheelValueText(0.4f, 0, false), "");
    EXPECT_EQ(WheelValueText(0, 0, true), "");

    // The largest share is 97.5, so no stretching; the 2.5 bar is 2 of 100.
    const std::vector<float> widths = WheelNumbersBarWidth(shares);
    EXPECT_FLOAT_EQ(widths[7], 2.0f / 100 * 330);

    std::vector<float> quarter(37, 0.0f);
    quarter[4] = 25;
    // A largest share of 25 is stretched to fill half of the 330 width; unstretched it would take
    // 82.5.
    EXPECT_FLOAT_EQ(WheelNumbersBarWidth(quarter)[4], 165);

    std::vector<std::int64_t> pair(37, 0);
    pair[1] = 1, pair[2] = 2; // red once, black twice
    const std::array<float, 6> pairs = LeftPanelPercentage(pair);
    EXPECT_EQ(PairText(pairs[0]), "33.3%");
    EXPECT_EQ(PairText(pairs[1]), "66.7%");

    std::vector<std::int64_t> zeros(38, 0);
    // Zero and index 37 belong to neither side of any pair, so five spins on them still leave all
    // six shares at 0.
    zeros[0] = 3, zeros[37] = 2;
    EXPECT_EQ(LeftPanelPercentage(zeros), (std::array<float, 6>{}));
}

TEST(StatisticsFigures, TotalsAndTheirTexts) {
    ScopeData scope;
    scope.earned = 1'500, scope.lost = 2'000, scope.wins = 1, scope.losses = 2;
    const Summary summary = Summarize(scope);
    EXPECT_EQ(summary.balance, -500);
    EXPECT_EQ(summary.totalSpins, 3);
    // The rate is already rounded to one decimal here: 1 of 3 is 33.3, not 33.333.
    EXPECT_FLOAT_EQ(summary.winRate, 33.3f);
    EXPECT_EQ(ShortDecimalText(summary.winRate), "33.3");
    EXPECT_EQ(ShortDecimalText(100), "100");
    EXPECT_EQ(ShortDecimalText(45.5f), "45.5");
    EXPECT_EQ(EarnedText(1'500), "1 500");
    // The loss goes in as a positive amount and gets its minus sign from the text; zero has no
    // sign.
    EXPECT_EQ(LostText(0), "0");
    EXPECT_EQ(LostText(2'000), "-2 000");
    EXPECT_EQ(BalanceText(0), "0");
    EXPECT_EQ(BalanceText(500), "+500");
    EXPECT_EQ(BalanceText(-500), "-500");
}

TEST(StatisticsFigures, ScopesReadTheirOwnFields) {
    RoulettePlayerData record;
    record.statsNumbersAllTimeUS[37] = 4;
    record.statsNumbersSessionUS[37] = 1;
    // The last numbers run from the latest back, and index 1 of the counts belongs to the American
    // wheel. All time and session read the same list but cut it by their own counts, so the
    // session sees only the 37.
    record.statsLastNumbersUS[0] = 37, record.statsLastNumbersUS[1] = 5;
    record.statsLastNumbersCount[1] = 2;
    record.statsLastNumbersCountSession[1] = 1;
    record.statsHighestTotalSessionEU = 250'000;

    const ScopeData allTime = ScopeData::Read(record, StatsType::TypeAllTimeUS);
    EXPECT_EQ(allTime.hits.size(), 38u);
    EXPECT_EQ(allTime.hits[37], 4);
    EXPECT_EQ(allTime.lastNumbers, (std::vector<int>{37, 5}));
    const ScopeData session = ScopeData::Read(record, StatsType::TypeSessionUS);
    EXPECT_EQ(session.hits[37], 1);
    EXPECT_EQ(session.lastNumbers, (std::vector<int>{37}));
    EXPECT_EQ(ScopeData::Read(record, StatsType::TypeSessionEU).highestTotal, 250'000);
    EXPECT_EQ(ScopeData::Read(record, StatsType::TypeAllTimeEU).hits.size(), 37u);
}

} // namespace
TEST(StatisticsFigures, ACountGoesInTenthsAndAFewSpinsOneByOne) {
    Summary from, to;
    from.totalSpins = 10, to.totalSpins = 5;
    from.earned = 1'000, to.earned = 0;
    from.lost = 0, to.lost = 250;
    from.winRate = 45.5f, to.winRate = 0;
    const std::array<Summary, 10> steps = CountSteps(from, to);
    // Five spins are fewer than the ten steps, so they go one at a time and then hold at the
    // target; a plain tenth would move by half a spin.
    const std::int64_t spins[] = {9, 8, 7, 6, 5, 5, 5, 5, 5, 5};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(steps[i].totalSpins, spins[i]) << i;
        // The first step has already moved by a tenth and the last stands on the target. The
        // balance comes from the earned and lost amounts of the same step, so the three figures
        // agree throughout.
        EXPECT_EQ(steps[i].earned, 1'000 - 100 * (i + 1)) << i;
        EXPECT_EQ(steps[i].balance, steps[i].earned - steps[i].lost) << i;
    }
    // Three tenths of 250.
    EXPECT_EQ(steps[2].lost, 75);
    EXPECT_EQ(steps[9].lost, 250);
    // Down to no spins the rate counts in whole numbers; up to a rate with a decimal it shows one.
    ASSERT_FALSE(WinRateCountsWithDecimals(45.5f, 0));
    // 45.5 x 0.9 = 40.95 shows as 41, and 45.5 x 0.8 = 36.4 as 36.
    EXPECT_EQ(WinRateCountText(steps[0].winRate, false), "41");
    EXPECT_EQ(WinRateCountText(steps[1].winRate, false), "36");
    EXPECT_FLOAT_EQ(steps[9].winRate, 0);
    EXPECT_TRUE(WinRateCountsWithDecimals(0, 45.5f));
    // A whole target needs no decimal, and a rate that does not change does not count at all, even
    // at 45.5.
    EXPECT_FALSE(WinRateCountsWithDecimals(0, 50));
    EXPECT_FALSE(WinRateCountsWithDecimals(45.5f, 45.5f));
    EXPECT_EQ(WinRateCountText(22.75f, true), "22.8");
}

TEST(StatisticsFigures, HitsAndSharesCountWithTheTotals) {
    struct Case {
        std::int64_t from, to;
        std::int64_t at[3]; // steps 1, 5 and 10
    } const cases[] = {
        {0, 50, {5, 25, 50}}, {0, 3, {1, 3, 3}}, {8, 2, {7, 3, 2}}, {4, 0, {4, 4, 0}}, {6, 6, {6, 6, 6}},
    };
    // Large changes go in tenths, 0 to 50 passing 25 at step 5, and small ones by one hit a step,
    // so 8 to 2 is at 3 by then. A fall to zero differs: 4 is still 4 at step 5 and has gone by
    // step 10.
    for (const Case& c : cases) {
        EXPECT_EQ(HitsAtStep(c.from, c.to, 1), c.at[0]) << c.from << " to " << c.to;
        EXPECT_EQ(HitsAtStep(c.from, c.to, 5), c.at[1]) << c.from << " to " << c.to;
        EXPECT_EQ(HitsAtStep(c.from, c.to, 10), c.at[2]) << c.from << " to " << c.to;
    }
    // Shares move evenly, 48.6 x 5 / 10 = 24.3, and step 10 must land on the target.
    EXPECT_FLOAT_EQ(ShareAtStep(0, 48.6f, 5), 24.3f);
    EXPECT_FLOAT_EQ(ShareAtStep(33.3f, 0, 10), 0);
}

} // namespace Quorvel::Casino::RouletteStrategies
