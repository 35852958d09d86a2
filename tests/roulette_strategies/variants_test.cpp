/*
 * Checks the strategy variants on the numbers drawn for them, the plan marks they give and the
 * chips they lay. A RoulettePlayerData carries the state between the calls: a draw is stored in
 * it, and the marks and the placement are then read from it. Variants that use drawn numbers
 * therefore need their draw before anything is compared.
 */
#include "core/records/roulette_player_data.h"
#include "engine/base/random.h"
#include "roulette_strategies/rules/placement.h"
#include "roulette_strategies/rules/strategies_defs.h"
#include "roulette_strategies/rules/variants.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace Quorvel::Casino::RouletteStrategies {
namespace {

using namespace StrategiesDefs;

TEST(Variants, DrawnNumbersComeFromTheirPoolAndAlwaysChange) {
    Random random(7);
    RoulettePlayerData record;
    EXPECT_TRUE(DrawIfUnset(record, STRATEGY_666, random));
    // The second call finds the three numbers already in the record, so it draws nothing and
    // reports false.
    EXPECT_FALSE(DrawIfUnset(record, STRATEGY_666, random));
    for (int round = 0; round < 200; ++round) {
        const std::set<int> before(record.strategy666RandomNumbers.begin(), record.strategy666RandomNumbers.end());
        Randomize(record, STRATEGY_666, random);
        const std::set<int> after(record.strategy666RandomNumbers.begin(), record.strategy666RandomNumbers.end());
        ASSERT_EQ(after.size(), 3u);
        // Compared as sets, so the same three numbers in another order would count as no change.
        ASSERT_NE(after, before);
        for (int number : after) ASSERT_NE(std::ranges::find(POOL_666, number), POOL_666.end());
    }
    for (int variant = 0; variant < 3; ++variant) {
        record.strategyVariant[STRATEGY_150] = variant;
        EXPECT_TRUE(DrawIfUnset(record, STRATEGY_150, random));
        for (int round = 0; round < 100; ++round) {
            // Held by value, so the redraw below cannot alter the pair it is compared with.
            const std::array<int, 2> before = NumbersLeftOut150(record, variant);
            Randomize(record, STRATEGY_150, random);
            const std::array<int, 2>& pair = NumbersLeftOut150(record, variant);
            ASSERT_NE(pair, before);
            ASSERT_LT(pair[0], pair[1]);
            // Each variant leaves out two numbers of its own dozen: variant 0 from 25 to 36,
            // variant 1 from 13 to 24, variant 2 from 1 to 12.
            ASSERT_GE(pair[0], 25 - 12 * variant);
            ASSERT_LE(pair[1], 36 - 12 * variant);
        }
    }
    EXPECT_FALSE(Randomize(record, STRATEGY_MARTINGALE, random));
}

// Keeps the order of the marks and drops their drawn flag, so the comparisons below check order
// too.
std::vector<int> Marked(const RoulettePlayerData& record, int id, int variant) {
    std::vector<int> ids;
    for (const PlanMark& mark : VariantMarks(record, id, variant)) ids.push_back(mark.planId);
    return ids;
}

TEST(Variants, ThePlanMarksTheVariantOnTheTableInPlay) {
    RoulettePlayerData record;
    EXPECT_EQ(Marked(record, STRATEGY_MARTINGALE, 5), (std::vector<int>{Plan::ID_POSITION_19TO36}));
    EXPECT_EQ(Marked(record, STRATEGY_JAMES_BOND, 0),
              (std::vector<int>{Plan::ID_POSITION_19TO36, Plan::ID_POSITION_13TO18, Plan::ID_POSITION_0_EU}));
    record.americanRoulette = true;
    EXPECT_EQ(Marked(record, STRATEGY_JAMES_BOND, 0).back(), Plan::ID_POSITION_0_US);
    EXPECT_EQ(Marked(record, STRATEGY_MIDDLE, 1), (std::vector<int>{Plan::ID_POSITION_2ND12, Plan::ID_POSITION_BLACK}));
    EXPECT_EQ(Marked(record, STRATEGY_64, 1), (std::vector<int>{Plan::ID_POSITION_1ST12, Plan::ID_POSITION_3RD12}));

    // Without drawn numbers the strategy marks nothing at all, not even its fixed fields.
    EXPECT_TRUE(Marked(record, STRATEGY_666, 0).empty());
    record.strategy666RandomNumbers = {6, 22, 35};
    const std::vector<PlanMark> marks = VariantMarks(record, STRATEGY_666, 0);
    ASSERT_EQ(marks.size(), 10u);
    // The record is still set to the American table from above, hence the American split.
    EXPECT_EQ(marks[1].planId, Plan::ID_POSITION_0_2_US);
    EXPECT_TRUE(marks.back().drawn);
    EXPECT_EQ(marks.back().planId, 35);

    record.strategy150NotRandomNumbersC = {3, 8};
    const std::vector<PlanMark> s150 = VariantMarks(record, STRATEGY_150, 2);
    ASSERT_EQ(s150.size(), 12u);
    // Variant 2 marks all of 1 to 12, but 3 and 8 are left out, so 12 - 2 = 10 marks are flagged
    // as drawn.
    EXPECT_EQ(std::ranges::count_if(s150, [](const PlanMark& mark) { return mark.drawn; }), 10);
}

// The plan and the table read one pattern: every chip a variant lays is on a field the plan marks, and the plan marks
// nothing else, on either table.
TEST(Variants, ThePlanMarksWhereTheVariantLaysItsChips) {
    Random random(11);
    for (const bool american : {false, true}) {
        for (int id = 0; id < TOTAL_STRATEGIES; ++id) {
            for (int variant = 0; variant < STRATEGY_VARIANTS_COUNT[id]; ++variant) {
                RoulettePlayerData record;
                record.americanRoulette = american;
                record.selectedStrategy = id;
                // PlanPlacement takes only the record, so strategy, bet and variant must all be
                // set in it first.
                record.selectedStrategyActualBet = STRATEGY_MIN_BET[id];
                record.strategyVariant[id] = variant;
                DrawIfUnset(record, id, random);
                // A multiset ignores order but counts repeats: two stakes on one field need two
                // marks.
                std::multiset<int> laid;
                for (const Stake& stake : PlanPlacement(record).stakes) laid.insert(PlanId(stake.positionId, american));
                const std::vector<int> marked = Marked(record, id, variant);
                EXPECT_EQ(std::multiset<int>(marked.begin(), marked.end()), laid) << id << " " << variant;
                // Equality alone would still pass if both sides held -1.
                EXPECT_FALSE(laid.contains(-1)) << id << " " << variant;
            }
        }
    }
}

} // namespace
} // namespace Quorvel::Casino::RouletteStrategies
