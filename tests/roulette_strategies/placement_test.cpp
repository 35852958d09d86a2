/*
 * Checks how a run's stake becomes chips on the table, without opening a scene. The first two
 * tests look at an amount cut into chip ids. The others build a player record with RunOf, hand it
 * to PlanPlacement and compare the stakes that come back, mostly through Lay, which turns chip ids
 * into values so that the expected tables read as money. Comparisons of stakes are strict about
 * order, both of the positions and of the chips on each.
 */
#include "core/defs/chips.h"
#include "core/records/roulette_player_data.h"
#include "roulette/rules/bets.h"
#include "roulette_strategies/rules/placement.h"
#include "roulette_strategies/rules/strategies_defs.h"

#include <gtest/gtest.h>

namespace Quorvel::Casino::RouletteStrategies {
namespace {

using namespace StrategiesDefs;

std::vector<std::int64_t> Values(const std::vector<int>& ids) {
    std::vector<std::int64_t> values;
    for (int id : ids) values.push_back(Chips::CHIP_VALUE[id]);
    return values;
}

// Taking the largest chip that fits is not enough, because 25 is used only where it leaves nothing
// that tens cannot finish. For 80, the 50 leaves 30; a 25 would then leave 5, so three tens
// follow. For 75, the 50 leaves exactly 25, and that chip is taken.
TEST(Placement, AmountsAreCutIntoTheFewestChipsThatTensCanFinish) {
    const std::vector<std::pair<std::int64_t, std::vector<std::int64_t>>> cases{
        {10, {10}},
        {30, {10, 10, 10}},
        {60, {50, 10}},
        {70, {50, 10, 10}},
        {80, {50, 10, 10, 10}},
        {140, {100, 10, 10, 10, 10}},
        {180, {100, 50, 10, 10, 10}},
        {350, {100, 100, 100, 50}},
        {1'250, {1'000, 100, 100, 50}},
        {75, {50, 25}},
    };
    for (const auto& [amount, chips] : cases) EXPECT_EQ(Values(GetBetIdsForAmount(amount)), chips) << amount;
}

TEST(Placement, AHugeStakeStopsAtTheTablesLimitOfChips) {
    // An amount this large reaches the cap on the number of chips, so the list ends there and its
    // sum stays below the amount asked for.
    EXPECT_EQ(int(GetBetIdsForAmount(std::int64_t{1} << 60).size()), Chips::MAX_CHIPS_IN_LAYOUT);
    // 10^12 chips is 10 000 chips of 100 000 000 without the limit.
    const std::vector<int> ids = GetBetIds(1, 100'000'000'000, STRATEGY_MARTINGALE);
    EXPECT_EQ(int(ids.size()), Chips::MAX_CHIPS_IN_LAYOUT);
    // Chips come largest first, so a list cut off by the limit still starts with the highest chip.
    EXPECT_EQ(ids.front(), Chips::CHIP_100M_ID);
}

// Fills only the strategy, its bet and its variant. The number lists of strategies 150 and 666
// keep their defaults, so a test of those strategies sets them itself.
RoulettePlayerData RunOf(int strategy, std::int64_t bet, int variant = 0) {
    RoulettePlayerData record;
    record.selectedStrategy = strategy;
    record.selectedStrategyActualBet = bet;
    record.strategyVariant[strategy] = variant;
    return record;
}

// One stake in readable form. The defaulted equality compares the position and the whole chip
// list, so the same chips in another order count as different.
struct Laid {
    int position;
    std::vector<std::int64_t> chips;
    bool operator==(const Laid&) const = default;
};

std::vector<Laid> Lay(const RoulettePlayerData& record) {
    std::vector<Laid> laid;
    for (const Stake& stake : PlanPlacement(record).stakes) laid.push_back({stake.positionId, Values(stake.chipIds)});
    return laid;
}

// Finds the position id from the two numbers it covers, so the expected stakes need no table of
// split ids.
int Split(int a, int b) {
    return Bets::PositionCovering(Bets::Numbers({a, b}));
}

// The stakes of each pattern add up to the bet: James Bond at 200 is 140 + 50 + 10, and at 400
// each part doubles to 280 + 100 + 20. Its announced count of 7 is the number of chips, 5 + 1 + 1,
// and not of its three positions.
TEST(Placement, PatternsOfTheWorkedRounds) {
    EXPECT_EQ(Lay(RunOf(STRATEGY_MARTINGALE, 80, 5)),
              (std::vector<Laid>{{Bets::ID_DOWN_BET_19_TO_36, {50, 10, 10, 10}}}));
    EXPECT_EQ(PlanPlacement(RunOf(STRATEGY_MARTINGALE, 80, 5)).announcedCount, 4);

    const int sixLine = Bets::PositionCovering(Bets::NumberRun(13, 18));
    EXPECT_EQ(Lay(RunOf(STRATEGY_JAMES_BOND, 200)),
              (std::vector<Laid>{{Bets::ID_DOWN_BET_19_TO_36, {100, 10, 10, 10, 10}}, {sixLine, {50}}, {0, {10}}}));
    EXPECT_EQ(PlanPlacement(RunOf(STRATEGY_JAMES_BOND, 200)).announcedCount, 7);
    EXPECT_EQ(
        Lay(RunOf(STRATEGY_JAMES_BOND, 400)),
        (std::vector<Laid>{{Bets::ID_DOWN_BET_19_TO_36, {100, 100, 50, 10, 10, 10}}, {sixLine, {100}}, {0, {10, 10}}}));
    // Below the unit stake the pattern is still laid once.
    EXPECT_EQ(Lay(RunOf(STRATEGY_JAMES_BOND, 50)), Lay(RunOf(STRATEGY_JAMES_BOND, 200)));

    // The two listed numbers are left out of the middle dozen, so ten numbers at 10 join the two
    // dozens at 100 to make 300. The announced count still takes in all twelve numbers of the
    // dozen.
    RoulettePlayerData s150 = RunOf(STRATEGY_150, 300, 1);
    s150.strategy150NotRandomNumbersB = {14, 20};
    std::vector<Laid> expected{{Bets::ID_UP_BET_1ST_12, {100}}, {Bets::ID_UP_BET_3RD_12, {100}}};
    for (int number : {13, 15, 16, 17, 18, 19, 21, 22, 23, 24}) expected.push_back({number, {10}});
    EXPECT_EQ(Lay(s150), expected);
    EXPECT_EQ(PlanPlacement(s150).announcedCount, 2 + 12);

    // The total is 180 on red, six splits at 20 and three numbers at 10, which is 330. The numbers
    // are given unsorted, yet their stakes are expected in rising order.
    RoulettePlayerData s666 = RunOf(STRATEGY_666, 330);
    s666.strategy666RandomNumbers = {35, 6, 22};
    expected = {{Bets::ID_DOWN_BET_RED, {100, 50, 10, 10, 10}}};
    for (int split : {Split(0, 2), Split(8, 11), Split(10, 13), Split(17, 20), Split(26, 29), Split(28, 31)})
        expected.push_back({split, {10, 10}});
    for (int number : {6, 22, 35}) expected.push_back({number, {10}});
    EXPECT_EQ(Lay(s666), expected);
}

TEST(Placement, EveryVariantLaysItsUnitStakeAtTheSmallestBet) {
    for (int id = 0; id < TOTAL_STRATEGIES; ++id)
        for (int variant = 0; variant < STRATEGY_VARIANTS_COUNT[id]; ++variant) {
            // The number lists are filled for every strategy, so the loop needs no special case.
            // Totals are checked at one unit and at seven, which shows that the pattern grows with
            // the bet and loses nothing to rounding.
            RoulettePlayerData record = RunOf(id, STRATEGY_MIN_BET[id], variant);
            record.strategy150NotRandomNumbersA = {25, 26};
            record.strategy150NotRandomNumbersB = {13, 14};
            record.strategy150NotRandomNumbersC = {1, 2};
            record.strategy666RandomNumbers = {4, 6, 15};
            EXPECT_EQ(PlanPlacement(record).Total(), STRATEGY_MIN_BET[id]) << id << " " << variant;
            record.selectedStrategyActualBet = STRATEGY_MIN_BET[id] * 7;
            EXPECT_EQ(PlanPlacement(record).Total(), STRATEGY_MIN_BET[id] * 7) << id << " " << variant;
        }
}

// Variant 6 and the id just past the last strategy both give an empty plan. The second record is
// filled by hand, since RunOf would also use that id as an index into strategyVariant.
TEST(Placement, NothingForAnUnknownStrategyOrVariant) {
    EXPECT_TRUE(PlanPlacement(RunOf(STRATEGY_MARTINGALE, 10, 6)).stakes.empty());
    RoulettePlayerData record;
    record.selectedStrategy = TOTAL_STRATEGIES;
    EXPECT_TRUE(PlanPlacement(record).stakes.empty());
}

} // namespace
} // namespace Quorvel::Casino::RouletteStrategies
