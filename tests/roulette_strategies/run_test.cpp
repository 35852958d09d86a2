/*
 * Checks the betting progressions and the life of a run directly on a RoulettePlayerData record,
 * with no scene or table. Armed writes a strategy's settings into the record and arms it; the
 * progression tests then step it by won or lost rounds, while the run tests pass payouts, laid
 * chips and remaining chips through EvaluateRound. Results are read back from the record's
 * selectedStrategy members and its sequences. Where a test counts rounds, CountRound comes before
 * EvaluateRound, since the evaluation looks at the rounds that remain. Saved runs are checked by a
 * round trip through the serializer.
 */
#include "core/records/roulette_player_data.h"
#include "core/saves/record_json.h"
#include "roulette_strategies/rules/run.h"
#include "roulette_strategies/rules/strategies_defs.h"

#include <gtest/gtest.h>

namespace Quorvel::Casino::RouletteStrategies {
namespace {

using namespace StrategiesDefs;
using Sequence = std::vector<std::int64_t>;

// One number fills both settings: it is the rounds count and, for a sequence strategy, also the
// length of the sequence. The settings must stand before ArmRun, which takes the first bet and the
// sequence from them: Fibonacci with base 10 and length 5 starts as {10, 10, 20, 30, 50}.
RoulettePlayerData Armed(int id, std::int64_t base, int roundsOrLength, std::int64_t total = 1'000'000) {
    RoulettePlayerData record;
    record.strategyActualBet[id] = record.strategyMinBet[id] = base;
    record.strategyRoundsCount[id] = roundsOrLength;
    if (IsSequenceStrategy(id)) SequenceLengthSetting(record, id) = roundsOrLength;
    ArmRun(record, id, total);
    return record;
}

/// Plays rounds by their outcome and gives the bet before each and after the last.
std::vector<std::int64_t> Bets(RoulettePlayerData& record, std::string_view outcomes) {
    // The opening bet goes in before any step, so the result is one longer than the outcomes:
    // "LLW" gives four bets. The record is stepped in place and keeps its last state for the
    // caller.
    std::vector<std::int64_t> bets{record.selectedStrategyActualBet};
    for (char outcome : outcomes) {
        ApplyStepRule(record, outcome == 'W');
        bets.push_back(record.selectedStrategyActualBet);
    }
    return bets;
}

TEST(Progressions, BetsFollowEachStrategysRule) {
    struct Case {
        int id;
        std::int64_t base;
        std::string_view outcomes;
        std::vector<std::int64_t> bets;
    };
    // The outcomes are picked to show each rule's limits. D'Alembert adds 10 on a loss and takes
    // 10 off on a win, but not below its base, so its first win leaves 10. STRATEGY_64 triples on
    // a loss, 20 to 60 to 180. Oscar's Grind holds its bet on a loss and raises it on a win.
    // STRATEGY_MIDDLE keeps its raised 60 after the win. The last three rows stay flat.
    const std::vector<Case> cases{
        {STRATEGY_MARTINGALE, 10, "LLW", {10, 20, 40, 10}},
        {STRATEGY_REVERSE_MARTINGALE, 10, "WWL", {10, 20, 40, 10}},
        {STRATEGY_D_ALEMBERT, 10, "WLLW", {10, 10, 20, 30, 20}},
        {STRATEGY_64, 20, "LLW", {20, 60, 180, 20}},
        {STRATEGY_INSURANCE, 30, "WLL", {30, 30, 60, 120}},
        {STRATEGY_MIDDLE, 30, "LW", {30, 60, 60}},
        {STRATEGY_OSCARS_GRIND, 10, "WLW", {10, 20, 20, 30}},
        {STRATEGY_JAMES_BOND, 200, "WL", {200, 200, 200}},
        {STRATEGY_150, 300, "LW", {300, 300, 300}},
        {STRATEGY_666, 330, "LW", {330, 330, 330}},
    };
    for (const Case& c : cases) {
        RoulettePlayerData record = Armed(c.id, c.base, 10);
        EXPECT_EQ(Bets(record, c.outcomes), c.bets) << c.id;
    }
}

TEST(Progressions, FibonacciLosesItsLastTwoOnAWin) {
    RoulettePlayerData record = Armed(STRATEGY_FIBONACCI, 10, 5);
    // The bet is the last number of the sequence. A loss appends the sum of the last two, 30 + 50
    // = 80, and a win drops the last two, 50 and 80, which makes 30 the next bet.
    EXPECT_EQ(record.strategySequence_Fibonacci, (Sequence{10, 10, 20, 30, 50}));
    EXPECT_EQ(record.selectedStrategyActualBet, 50);

    EXPECT_EQ(ApplyStepRule(record, false).strip, StripChange::AddNumber);
    EXPECT_EQ(record.strategySequence_Fibonacci, (Sequence{10, 10, 20, 30, 50, 80}));
    EXPECT_EQ(record.selectedStrategyActualBet, 80);

    EXPECT_EQ(ApplyStepRule(record, true).strip, StripChange::RemoveLastTwo);
    EXPECT_EQ(record.strategySequence_Fibonacci, (Sequence{10, 10, 20, 30}));
    EXPECT_EQ(record.selectedStrategyActualBet, 30);
    // This win leaves {10, 10}, still playable at 10; the next one empties the sequence, and that
    // is what ends the run.
    EXPECT_FALSE(ApplyStepRule(record, true).ended);
    EXPECT_EQ(record.selectedStrategyActualBet, 10);
    EXPECT_TRUE(ApplyStepRule(record, true).ended);
    EXPECT_EQ(record.selectedStrategyActualSequenceLength, 0);
}

TEST(Progressions, LabouchereAndItsReverseShrinkFromBothEnds) {
    RoulettePlayerData record = Armed(STRATEGY_LABOUCHERE, 10, 5);
    // The bet is the first number plus the last, 10 + 50. A loss appends the lost bet of 60, so
    // the next is 10 + 60 = 70; the win then removes both ends and gives 20 + 50, again 70.
    EXPECT_EQ(record.selectedStrategyActualBet, 60);
    ApplyStepRule(record, false);
    EXPECT_EQ(record.strategySequence_Labouchere, (Sequence{10, 20, 30, 40, 50, 60}));
    EXPECT_EQ(record.selectedStrategyActualBet, 70);
    EXPECT_EQ(ApplyStepRule(record, true).strip, StripChange::RemoveFirstAndLast);
    EXPECT_EQ(record.strategySequence_Labouchere, (Sequence{20, 30, 40, 50}));
    EXPECT_EQ(record.selectedStrategyActualBet, 70);

    // The reverse removes its ends on a loss instead. {10, 20, 30} shrinks to {20}, and a single
    // number is bet once, not added to itself; losing it uses the sequence up.
    record = Armed(STRATEGY_REVERSE_LABOUCHERE, 10, 3);
    EXPECT_EQ(record.selectedStrategyActualBet, 40);
    EXPECT_FALSE(ApplyStepRule(record, false).ended);
    EXPECT_EQ(record.strategySequence_ReverseLabouchere, (Sequence{20}));
    EXPECT_EQ(record.selectedStrategyActualBet, 20);
    EXPECT_TRUE(ApplyStepRule(record, false).ended);
}

TEST(Progressions, RepeatCostIsTheWholeRunFromItsStart) {
    // With rounds, the cost is the base bet times the rounds, 10 x 20. With a sequence it is the
    // sum of its numbers: 10 + 10 + 20 + 30 + 50 = 120 for Fibonacci and 10 + 20 + 30 + 40 + 50 =
    // 150 for Labouchere.
    EXPECT_EQ(RepeatCost(Armed(STRATEGY_MARTINGALE, 10, 20)), 200);
    EXPECT_EQ(RepeatCost(Armed(STRATEGY_FIBONACCI, 10, 5)), 120);
    EXPECT_EQ(RepeatCost(Armed(STRATEGY_LABOUCHERE, 10, 5)), 150);
    EXPECT_EQ(RepeatCost(Armed(STRATEGY_REVERSE_LABOUCHERE, 10, 1)), 0);
    EXPECT_EQ(RepeatCost(Armed(STRATEGY_JAMES_BOND, 200, 0)), 0);
}

TEST(Progressions, TheStripShowsTheEndsOfALongSequenceAndLightsTheBet) {
    const Sequence labouchere{10, 20, 30, 40, 50};
    // Five numbers do not fit the strip, so the middle 30 is left out and two from each end
    // remain.
    EXPECT_EQ(StripShownValues(labouchere), (Sequence{10, 20, 40, 50}));
    // The second argument is how many values are shown, not how long the sequence is. The lit ones
    // are those that make up the bet: both ends for Labouchere, the last for Fibonacci.
    EXPECT_EQ(StripLitValues(STRATEGY_LABOUCHERE, 4), (std::vector<bool>{true, false, false, true}));
    EXPECT_EQ(StripShownValues({20, 30, 40}), (Sequence{20, 30, 40}));
    EXPECT_EQ(StripLitValues(STRATEGY_REVERSE_LABOUCHERE, 1), (std::vector<bool>{true}));
    EXPECT_EQ(StripLitValues(STRATEGY_FIBONACCI, 3), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(StripLitValues(STRATEGY_FIBONACCI, 0).empty());
}

TEST(Run, TheLastRoundEndsTheRunWithoutItsStep) {
    RoulettePlayerData record = Armed(STRATEGY_MARTINGALE, 10, 1);
    // Counting takes the only round, so the evaluation finds none left and finishes before
    // doubling: the bet stays 10 after the loss instead of going to 20. The loss itself still
    // enters the balance.
    CountRound(record);
    EXPECT_EQ(record.selectedStrategyActualRoundsCount, 0);
    const Evaluation evaluation = EvaluateRound(record, 0, 10, 1'000);
    EXPECT_EQ(evaluation.end, RunEnd::Finished);
    EXPECT_EQ(record.selectedStrategyActualBet, 10);
    EXPECT_EQ(record.selectedStrategyActualBalance, -10);
}

TEST(Run, ADoubledBetThatTheChipsDoNotCoverEndsAsOutOfChips) {
    RoulettePlayerData record = Armed(STRATEGY_MARTINGALE, 100, 4);
    CountRound(record);
    // The step comes before the check of the chips: the lost 100 doubles to 200, which 150 cannot
    // cover, and the record keeps the 200. Exactly 200 chips are enough to go on.
    EXPECT_EQ(EvaluateRound(record, 0, 100, 150).end, RunEnd::OutOfChips);
    EXPECT_EQ(record.selectedStrategyActualBet, 200);

    record = Armed(STRATEGY_MARTINGALE, 100, 4);
    CountRound(record);
    EXPECT_EQ(EvaluateRound(record, 0, 100, 200).end, RunEnd::None);
}

TEST(Run, EarningsCountTheChipsThatReallyLay) {
    RoulettePlayerData record = Armed(STRATEGY_JAMES_BOND, 200, 3);
    CountRound(record);
    // The table took only 150 of the 200.
    EvaluateRound(record, 360, 150, 10'000);
    // The payout less the chips laid, 360 - 150; taking the set bet of 200 would give 160. The
    // next round adds to it: 210 + 0 - 200 = 10.
    EXPECT_EQ(record.selectedStrategyActualBalance, 210);
    CountRound(record);
    EvaluateRound(record, 0, 200, 10'000);
    EXPECT_EQ(record.selectedStrategyActualBalance, 10);
}

TEST(Run, ASequenceRunEndsWhenItsSequenceIsUsedUp) {
    RoulettePlayerData record = Armed(STRATEGY_FIBONACCI, 10, 2);
    // For a sequence strategy the rounds left follow the sequence length. One win removes both
    // numbers of {10, 10}, so the run finishes here without CountRound, and the strip change is
    // still reported.
    EXPECT_EQ(RoundsLeft(record), 2);
    const Evaluation evaluation = EvaluateRound(record, 20, 10, 1'000);
    EXPECT_EQ(evaluation.end, RunEnd::Finished);
    EXPECT_EQ(evaluation.strip, StripChange::RemoveLastTwo);
    EXPECT_EQ(record.selectedStrategyActualBalance, 10);
}

TEST(Run, OnlyARunThatCanGoOnIsResumed) {
    RoulettePlayerData record = Armed(STRATEGY_MARTINGALE, 100, 3);
    // The chips must cover the next bet, and an exact match is enough.
    EXPECT_TRUE(CanResumeRun(record, 100));
    EXPECT_FALSE(CanResumeRun(record, 99));
    record.selectedStrategyActualRoundsCount = 0;
    EXPECT_FALSE(CanResumeRun(record, 1'000));
    // The last round was counted and its chips still lie: it comes back, and the run goes on to play it.
    record.savedCurrentChipsCount = 1;
    EXPECT_TRUE(CanResumeRun(record, 1'000));

    record = Armed(STRATEGY_LABOUCHERE, 10, 5);
    EXPECT_TRUE(CanResumeRun(record, 1'000));
    // The saved length still says five while four numbers remain, so the two disagree and the run
    // is refused.
    record.strategySequence_Labouchere.pop_back();
    EXPECT_FALSE(CanResumeRun(record, 1'000));

    record = Armed(STRATEGY_MARTINGALE, 100, 3);
    // The strategy id comes from the record, so values outside the range at either end must be
    // refused.
    record.selectedStrategy = TOTAL_STRATEGIES;
    EXPECT_FALSE(CanResumeRun(record, 1'000));
    record.selectedStrategy = -1;
    EXPECT_FALSE(CanResumeRun(record, 1'000));
}

// A running sequence strategy is played down to the end of its own sequence, which its length marks: a saved length
// beyond it takes its default, with the one warning that names it, and the run is not resumed.
TEST(Run, ASavedSequenceLengthLiesWithinItsOwnSequence) {
    // Saves and loads the record, replaces it with what was loaded and gives the names of the
    // members that were mended. A failed load becomes a made-up name, so neither the check for an
    // empty set nor the one for a real member can pass by mistake.
    const auto reload = [](RoulettePlayerData& record) {
        RoulettePlayerData loaded;
        const std::optional<MendedMembers> mended = DeserializeGameData(SerializeGameData(record), loaded);
        record = loaded;
        return mended.value_or(MendedMembers{"not a record"});
    };
    for (const int id : {STRATEGY_FIBONACCI, STRATEGY_LABOUCHERE, STRATEGY_REVERSE_LABOUCHERE}) {
        SCOPED_TRACE(id);
        RoulettePlayerData record = Armed(id, 10, 5);
        // The steps move the length off its setting, 5 to 6 to 7 and back to 5 for Fibonacci and
        // Labouchere, so it is read from the record below. One more than that is the smallest
        // length that does not fit.
        Bets(record, "LLW");
        const int length = record.selectedStrategyActualSequenceLength;
        EXPECT_TRUE(reload(record).empty());
        EXPECT_EQ(record.selectedStrategyActualSequenceLength, length);
        EXPECT_TRUE(CanResumeRun(record, 1'000));

        record.selectedStrategyActualSequenceLength = length + 1;
        EXPECT_EQ(reload(record), MendedMembers{"selectedStrategyActualSequenceLength"});
        EXPECT_EQ(record.selectedStrategyActualSequenceLength, 0);
        EXPECT_FALSE(CanResumeRun(record, 1'000));
    }
    // Measured against the sequence of the strategy that runs, not another one.
    RoulettePlayerData record = Armed(STRATEGY_LABOUCHERE, 10, 3);
    // Ten Fibonacci numbers would have room for a length of 8, but the running Labouchere has
    // three, so the length is still mended.
    record.strategySequence_Fibonacci.assign(10, 10);
    record.selectedStrategyActualSequenceLength = 8;
    EXPECT_EQ(reload(record), MendedMembers{"selectedStrategyActualSequenceLength"});
    // A run of spins has no sequence, and a stopped run's length is set again when one is armed.
    for (const bool active : {true, false}) {
        // The stopped Fibonacci run has only three numbers, yet its 8 passes unmended because the
        // limit holds just for an active run.
        record = Armed(active ? STRATEGY_MARTINGALE : STRATEGY_FIBONACCI, 10, 3);
        record.strategyActive = active;
        record.selectedStrategyActualSequenceLength = 8;
        EXPECT_TRUE(reload(record).empty());
    }
}

TEST(Run, AGivenBackRoundNeverPassesTheRoundsSet) {
    RoulettePlayerData record = Armed(STRATEGY_D_ALEMBERT, 10, 3);
    // Nothing has been counted yet, so giving a round back leaves the 3 that were set. Afterwards
    // two rounds are counted and one returned: 3, 2, 1, 2.
    GiveBackRound(record);
    EXPECT_EQ(record.selectedStrategyActualRoundsCount, 3);
    CountRound(record);
    CountRound(record);
    GiveBackRound(record);
    EXPECT_EQ(record.selectedStrategyActualRoundsCount, 2);
}

} // namespace
} // namespace Quorvel::Casino::RouletteStrategies
