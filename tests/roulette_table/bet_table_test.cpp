/*
 * Checks the betting rules of BetTable, the saving and restoring of tables, and the choice of
 * chips. A table keeps the placed chips together with the steps that Undo takes back, while the
 * piles it shows are merged from those chips. CanPlace and Double measure a bet against the
 * balance passed in, and StoreTable and RestoreTable carry chips and steps through a
 * RoulettePlayerData.
 */
#include "engine/base/random.h"
#include "roulette_table/rules/chip_choice.h"
#include "roulette_table/rules/saved_table.h"
#include "roulette_table/table_builder.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace Quorvel::Casino::RouletteTable {
namespace {

constexpr int ALL_IN = Chips::CHIP_ALLIN_ID;

TEST(BetTable, PilesShowTheFewestChips) {
    // Each case gives the chips placed and the chips shown. Merging may drop a small rest: 25 + 4
    // * 10 = 65 is shown as 50 and 10, which is 60. The stake itself is still counted from the
    // placed chips.
    const std::pair<Values, Values> CASES[] = {
        {{25, 25}, {50}},
        {{25, 25, 25}, {50, 25}},
        {{10, 10, 10}, {10, 10, 10}},
        {{10, 100}, {10, 100}},
        {{25, 10, 10, 10, 10}, {50, 10}},
        {{50, 10, 10, 10, 10, 10}, {100}},
        {{25, 25, 25, 10, 10}, {50, 25, 10, 10}},
        {{1, 1, 1}, {1, 1, 1}},
    };
    for (const auto& [placed, shown] : CASES) {
        BetTable table;
        Lay(table, 7, placed);
        EXPECT_EQ(ValuesOf(table.ShownOn(7, RICH)), shown);
        // When the balance passed in equals the whole stake, the pile is shown as a single all-in
        // chip.
        EXPECT_EQ(table.ShownOn(7, table.Stake()), std::vector{ALL_IN});
    }
}

TEST(BetTable, RefusesChipsThatTheBalanceDoesNotCover) {
    BetTable table;
    EXPECT_TRUE(table.CanPlace(ALL_IN, 1, 5));
    EXPECT_FALSE(table.CanPlace(ALL_IN, 1, 0));
    EXPECT_FALSE(table.CanPlace(-1, 1, RICH));
    Lay(table, 1, {500});
    // The 500 already laid counts against the balance: 500 + 500 just fits 1000 and fails at 999.
    EXPECT_TRUE(table.CanPlace(Chip(500), 2, 1000));
    EXPECT_FALSE(table.CanPlace(Chip(500), 2, 999));
    // An all-in chip is refused here although 500 of the balance is still free, because another
    // bet already lies on the table.
    EXPECT_FALSE(table.CanPlace(ALL_IN, 2, 1000));
    EXPECT_TRUE(table.Double(999).empty());
    // The refused double records no step, so Undo would still take back the 500 chip.
    EXPECT_EQ(table.Steps().size(), 1u);
}

TEST(BetTable, APileHoldsThirtyTwoShownChipsAndTheTableFiveHundredPlacedOnes) {
    BetTable table;
    Lay(table, 1, Values(32, 100'000'000));
    EXPECT_FALSE(table.CanPlace(Chip(10), 1, RICH));
    // The last argument lifts the limit on the pile, but not the one on the table, as the end of
    // this test shows.
    EXPECT_TRUE(table.CanPlace(Chip(10), 1, RICH, true));
    EXPECT_TRUE(table.Double(RICH).empty());

    // 32 + 467 = 499 placed chips, which leaves room for one more. The pile accepts it because its
    // limit counts shown chips, and 467 chips of 25 merge into few.
    Lay(table, 2, Values(467, 25));
    EXPECT_TRUE(table.CanPlace(Chip(25), 2, RICH));
    Lay(table, 2, {25});
    // Position 3 is empty, so only the limit of 500 for the whole table can refuse this chip.
    EXPECT_FALSE(table.CanPlace(Chip(25), 3, RICH, true));
}

TEST(BetTable, DoubleClonesMergedChipsUnlessTheyDropARest) {
    BetTable table;
    Lay(table, 1, {25, 25, 25, 25});
    Lay(table, 2, {25, 10, 10, 10, 10});
    // The first pile merges exactly to one chip of 100, so one clone doubles it. The second is
    // worth 65 but would show 60, so its five chips are cloned one by one to keep the stake exact.
    EXPECT_EQ(table.Double(RICH).size(), 1u + 5u);
    EXPECT_EQ(table.StakeOn(1), 200);
    EXPECT_EQ(table.StakeOn(2), 130);
}

TEST(BetTable, ADoubleThatWouldOverflowTheSlotsIsRefusedWhole) {
    // A stake that ends in 5 after a 50 cannot be merged exactly, so each of its chips is cloned.
    BetTable table;
    Lay(table, 1, {25, 10, 10, 10});
    Lay(table, 1, Values(2500, 100));
    // Doubling would add 2504 clones and make 5008 chips. The refusal leaves the count as it was,
    // with no part of the double laid.
    EXPECT_TRUE(table.Double(RICH).empty());
    EXPECT_EQ(table.Count(), 2504);
}

TEST(BetTable, UndoRetracesAnyRunOfChipsAndDoubles) {
    Random random(5);
    for (int game = 0; game < 50; ++game) {
        BetTable table;
        std::vector<std::vector<PlacedChip>> history;
        for (int move = 0; move < 40; ++move) {
            const std::vector<PlacedChip> before = table.PlacedChips();
            // Few positions and low chips make the piles grow and merge, which is where a double
            // has to choose between merged and single clones.
            if (random.Range(0, 6) > 0)
                table.Place(MakeChip(random.Range(1, 6), random.Range(0, 4), RICH));
            else if (table.Double(RICH).empty())
                continue;
            else
                ASSERT_EQ(table.Stake(), 2 * WorthOf(before));
            // Reached only when the move changed the table. A refused double leaves no step, so an
            // entry for it would put the history out of line with Undo.
            history.push_back(before);
        }
        for (; !history.empty(); history.pop_back()) {
            table.Undo();
            ASSERT_EQ(table.PlacedChips(), history.back());
            ASSERT_EQ(table.Stake(), WorthOf(history.back()));
        }
    }
}

// Holds one table of 100 + 25 doubled to 250, stored both as the current and as the last one.
class SavedTables : public testing::Test {
protected:
    SavedTables() { Reset(); }

    void Reset() {
        m_table = {};
        Lay(m_table, 17, {100, 25});
        m_table.Double(RICH);
        m_record = std::make_unique<RoulettePlayerData>();
        // Set to true so that a test can see them cleared when the current table is dropped.
        m_record->betsInLayout = m_record->allIn = true;
        StoreTable(*m_record, SavedTable::Current, m_table);
        StoreTable(*m_record, SavedTable::Last, m_table);
    }

    BetTable m_table;
    std::unique_ptr<RoulettePlayerData> m_record;
};

TEST_F(SavedTables, ComeBackWithTheirUndoSteps) {
    BetTable restored = RestoreTable(*m_record, 250);
    EXPECT_EQ(restored.PlacedChips(), m_table.PlacedChips());
    // The double comes back as one step, so a single Undo goes from 250 to 125.
    restored.Undo();
    EXPECT_EQ(restored.Stake(), 125);
    EXPECT_EQ(TableToRebet(*m_record, 250).Stake(), 250);
    EXPECT_TRUE(TableToRebet(*m_record, 249).IsEmpty());
}

TEST_F(SavedTables, AnAllInChipStakesTodaysBalance) {
    BetTable allIn;
    // Saved at a balance of 5000, yet the rebet below stakes 3, the balance it is given.
    allIn.Place(MakeChip(ALL_IN, RED, 5000));
    StoreTable(*m_record, SavedTable::Last, allIn);
    EXPECT_EQ(TableToRebet(*m_record, 3).Stake(), 3);
    EXPECT_TRUE(TableToRebet(*m_record, 0).IsEmpty());
}

TEST_F(SavedTables, OneThatIsDamagedOrTooDearIsDropped) {
    using Record = RoulettePlayerData;
    // Each entry spoils only the current table. The last one is well formed but costs more than
    // the balance of 1000.
    const std::function<void(Record&)> DAMAGE[] = {
        [](Record& r) { r.savedCurrentChipsCount = 5001; },
        [](Record& r) { r.savedCurrentChipsCount = -1; },
        [](Record& r) { r.savedCurrentChipsStepsCount = 1001; },
        [](Record& r) { r.savedCurrentChipsStepsCount = 0; },
        [](Record& r) { r.savedCurrentChipsValueId[1] = 18; },
        [](Record& r) { r.savedCurrentChipsValueId[1] = ALL_IN; },
        [](Record& r) { r.savedCurrentChipsPositionId[0] = Bets::ID_TOP_LINE; },
        [](Record& r) { r.savedCurrentChipsValueId[0] = Chip(5000); },
    };
    for (const auto& damage : DAMAGE) {
        SCOPED_TRACE(&damage - DAMAGE);
        // Dropping a table changes the record, so each case needs a fresh one.
        Reset();
        damage(*m_record);
        EXPECT_TRUE(RestoreTable(*m_record, 1000).IsEmpty());
        EXPECT_EQ(m_record->savedCurrentChipsCount, 0);
        EXPECT_FALSE(m_record->betsInLayout || m_record->allIn);
        EXPECT_TRUE(m_record->savedLastBets);
    }

    // The other way round: RestoreTable also checks the last table and drops it alone, while the
    // current one comes back.
    Reset();
    m_record->savedLastChipsPositionId[0] = -1;
    EXPECT_FALSE(RestoreTable(*m_record, 1000).IsEmpty());
    EXPECT_FALSE(m_record->savedLastBets);
}

TEST(ChipChoice, TheFirstChipIsOneBelowTheBest) {
    // A balance of 25 affords the 25 chip, so the choice is 10. With 24 the best is 10 and nothing
    // lies below it, so all-in is chosen; an empty balance falls back to 10.
    const std::pair<int64_t, int> CASES[] = {
        {250'000, Chip(50'000)}, {25, Chip(10)}, {24, ALL_IN}, {1, ALL_IN}, {0, Chip(10)}};
    for (const auto& [balance, first] : CASES) EXPECT_EQ(ChipChoice{balance}.First(false), first) << balance;
    EXPECT_EQ(ChipChoice{250'000}.First(true), Chip(10'000));
    EXPECT_EQ(ChipChoice{4'999}.First(true), Chip(1'000));
}

TEST(ChipChoice, ArrowsAndDragsPassOverTheGreyChips) {
    // The second argument marks a bet in progress, where all-in is no longer offered.
    const ChipChoice open{500}, betting{500, true};
    const int best = Chip(500), grey = Chip(5000);
    EXPECT_EQ(open.RightOf(best), ALL_IN);
    EXPECT_EQ(betting.RightOf(best), best);
    EXPECT_EQ(open.LeftOf(ALL_IN), best);
    EXPECT_EQ(open.LeftOf(Chip(10)), Chip(10));

    EXPECT_EQ(open.SnapTarget(Chip(25), best), Chip(25));
    // A drag that ends on a grey chip goes on in its own direction: from the best chip to all-in,
    // and from all-in back to the best chip.
    EXPECT_EQ(open.SnapTarget(grey, best), ALL_IN);
    EXPECT_EQ(open.SnapTarget(grey, ALL_IN), best);
    EXPECT_EQ(betting.SnapTarget(ALL_IN, best), best);
}

} // namespace
} // namespace Quorvel::Casino::RouletteTable
