/*
 * Lists the saved members of the roulette record in file order, with the bounds and checks that a
 * stored value must pass. Bounds judge a number by itself, while the `Meaning` checks compare it
 * with other members and so call on `SequenceOf`, `NumbersOnWheel` and `IsPossibleDifference`. Two
 * of them also read `totalBeside`, which is not in the file and has to be set before they run; at
 * its default, the largest 64-bit number, it rules out no stake.
 */
#include "core/records/roulette_player_data.h"

#include "core/defs/strategy_count.h"
#include "core/util/money.h"

namespace Quorvel::Casino {

// The entries point into this object and the checks capture `this`, so the list must not outlive
// the record or be used for a copy of it. `SAVED` stores a member under its own name, so renaming
// a member also changes the name in the file.
std::vector<SavedField> RoulettePlayerData::Fields() {
    // The five tables with an entry for each strategy go in as spans, which hold them to the
    // length from `StrategyCount`; through `SAVED` they would be lists that take their length from
    // the file, as the three sequences do. A span points at the vector's elements, so none of the
    // five may be resized while the list is in use.
    return {
        SAVED(tutorial).Taken(tutorialTaken),
        SAVED(tutorialStep),
        SAVED(newBalanceDifference).Meaning([this](std::size_t) { return IsPossibleDifference(); }),
        SAVED(newWinningNumber).IdBelow(RecordSizes::AMERICAN_NUMBERS).Meaning([this](std::size_t) {
            // The bound before this admits 37 on either wheel; this check refuses it on the
            // European one, whose numbers end at 36. −1, for no number, passes on both.
            // `americanRoulette` comes later in the list, which does no harm because the checks
            // wait for the whole file.
            return newWinningNumber < NumbersOnWheel();
        }),
        // The chips on the table are counted in the total beside them, so they can never be more.
        SAVED(bet).AtLeast(0).Meaning([this](std::size_t) { return bet <= totalBeside; }),
        SAVED(selectedChipId).Within(0, Chips::TOTAL_CHIPS_VALUES - 1),
        SAVED(savedGame),
        SAVED(emptySpin),
        SAVED(betsInLayout),
        SAVED(savedLastBets),
        SAVED(savedLastBetValue).AtLeast(0),
        SAVED(savedLastChipsCount).Within(0, Chips::MAX_CREATED_CHIPS),
        SAVED(savedLastChipsId).IdBelow(SLOTS),
        SAVED(savedLastChipsValueId).IdBelow(Chips::TOTAL_CHIPS_VALUES),
        SAVED(savedLastChipsPositionId).IdBelow(RecordSizes::MAX_BET_POSITIONS),
        SAVED(savedLastChipsPositionX),
        SAVED(savedLastChipsPositionY),
        SAVED(savedLastChipsPositionZ),
        SAVED(savedLastChipsScaleX),
        SAVED(savedLastChipsScaleY),
        SAVED(savedLastChipsScaleZ),
        SAVED(savedLastChipsRotationX),
        SAVED(savedLastChipsRotationY),
        SAVED(savedLastChipsRotationZ),
        SAVED(savedLastChipsStepsCount).Within(0, RecordSizes::MAX_STEPS),
        SAVED(savedLastChipsSteps).Within(0, int(StepType::Double)),
        SAVED(savedCurrentChipsCount).Within(0, Chips::MAX_CREATED_CHIPS),
        SAVED(savedCurrentChipsId).IdBelow(SLOTS),
        SAVED(savedCurrentChipsValueId).IdBelow(Chips::TOTAL_CHIPS_VALUES),
        SAVED(savedCurrentChipsPositionId).IdBelow(RecordSizes::MAX_BET_POSITIONS),
        SAVED(savedCurrentChipsPositionX),
        SAVED(savedCurrentChipsPositionY),
        SAVED(savedCurrentChipsPositionZ),
        SAVED(savedCurrentChipsScaleX),
        SAVED(savedCurrentChipsScaleY),
        SAVED(savedCurrentChipsScaleZ),
        SAVED(savedCurrentChipsRotationX),
        SAVED(savedCurrentChipsRotationY),
        SAVED(savedCurrentChipsRotationZ),
        SAVED(savedCurrentChipsStepsCount).Within(0, RecordSizes::MAX_STEPS),
        SAVED(savedCurrentChipsSteps).Within(0, int(StepType::Double)),
        SAVED(lastNumbersCount).Within(0, RecordSizes::TOTAL_NUMBERS_COUNT),
        SAVED(lastNumbers).IdBelow(RecordSizes::AMERICAN_NUMBERS),
        SAVED(resultLastSpin),
        SAVED(resultSession),
        SAVED(allIn),
        SAVED(selectedTable),
        SAVED(americanRoulette),
        SAVED(timeServerAvailableFlag),
        SAVED(statisticsLifeTimeHighestTotal).AtLeast(0),
        SAVED(strategiesFlag),
        SAVED(selectedStrategy).IdBelow(RecordSizes::TOTAL_STRATEGIES),
        SAVED(strategyActive),
        SAVED(strategiesFirstTimeOpen),
        SAVED(strategyFirstTimeHints),
        SAVED(strategyFirstTimePreviewHints),
        SAVED(selectedStrategyActualRoundsCount).Within(0, RecordSizes::MAX_ROUNDS_COUNT).Meaning([this](std::size_t) {
            // With a total of 10, a stored 10 stays and a 12 goes back to 0. If the total itself
            // falls back to 0, only a count of 0 still fits.
            return selectedStrategyActualRoundsCount <= selectedStrategyTotalRoundsCount;
        }),
        SAVED(selectedStrategyTotalRoundsCount).Within(0, RecordSizes::MAX_ROUNDS_COUNT),
        // A run plays its sequence down to its end, which the length marks.
        SAVED(selectedStrategyActualSequenceLength).Count().Meaning([this](std::size_t) {
            // Null when no strategy is running or the selected one plays no sequence; the length
            // is then held only by the bounds of `Count`.
            const std::vector<std::int64_t>* sequence = strategyActive ? SequenceOf(selectedStrategy) : nullptr;
            // Compares with the entries really present, not with the `strategySequenceLength_`
            // members: a sequence of 4 entries admits lengths 0 to 4.
            return !sequence || std::size_t(selectedStrategyActualSequenceLength) <= sequence->size();
        }),
        SAVED(selectedStrategyActualBet).AtLeast(0),
        SAVED(selectedStrategyActualBalance),
        SavedField("strategyVariant", std::span(strategyVariant)).Count(),
        SavedField("strategyRoundsCount", std::span(strategyRoundsCount)).Within(0, RecordSizes::MAX_ROUNDS_COUNT),
        SavedField("strategyBetPercentage", std::span(strategyBetPercentage)).Count(),
        SavedField("strategyMinBet", std::span(strategyMinBet)).AtLeast(0),
        SavedField("strategyActualBet", std::span(strategyActualBet)).AtLeast(0),
        SAVED(strategySequenceLength_Fibonacci).Within(0, RecordSizes::MAX_SEQUENCE_LENGTH),
        SAVED(strategySequenceLength_Labouchere).Within(0, RecordSizes::MAX_SEQUENCE_LENGTH),
        SAVED(strategySequenceLength_ReverseLabouchere).Within(0, RecordSizes::MAX_SEQUENCE_LENGTH),
        SAVED(strategySequence_Fibonacci),
        SAVED(strategySequence_Labouchere),
        SAVED(strategySequence_ReverseLabouchere),
        SAVED(strategy150NotRandomNumbersA).IdBelow(RecordSizes::AMERICAN_NUMBERS),
        SAVED(strategy150NotRandomNumbersB).IdBelow(RecordSizes::AMERICAN_NUMBERS),
        SAVED(strategy150NotRandomNumbersC).IdBelow(RecordSizes::AMERICAN_NUMBERS),
        SAVED(strategy666RandomNumbers).IdBelow(RecordSizes::AMERICAN_NUMBERS),
        SAVED(strategiesOldTotal),
        SAVED(strategyDetailFirstTimeOpen),
        SAVED(strategyAutospinActive),
        SAVED(statsFlag),
        SAVED(statsNotificationFlag),
        SAVED(statsNumbersAllTimeEU).AtLeast(0),
        SAVED(statsNumbersAllTimeUS).AtLeast(0),
        SAVED(statsNumbersSessionEU).Count(),
        SAVED(statsNumbersSessionUS).Count(),
        SAVED(statsNumbersOrderAllTimeEU).Within(-1, SavedField::MAX_COUNT),
        SAVED(statsNumbersOrderAllTimeUS).Within(-1, SavedField::MAX_COUNT),
        SAVED(statsNumbersOrderSessionEU).Within(-1, SavedField::MAX_COUNT),
        SAVED(statsNumbersOrderSessionUS).Within(-1, SavedField::MAX_COUNT),
        SAVED(statsEarnedAllTimeEU).AtLeast(0),
        SAVED(statsEarnedAllTimeUS).AtLeast(0),
        SAVED(statsEarnedSessionEU).AtLeast(0),
        SAVED(statsEarnedSessionUS).AtLeast(0),
        SAVED(statsLostAllTimeEU).AtLeast(0),
        SAVED(statsLostAllTimeUS).AtLeast(0),
        SAVED(statsLostSessionEU).AtLeast(0),
        SAVED(statsLostSessionUS).AtLeast(0),
        SAVED(statsWinsAllTimeEU).Count(),
        SAVED(statsWinsAllTimeUS).Count(),
        SAVED(statsWinsSessionEU).Count(),
        SAVED(statsWinsSessionUS).Count(),
        SAVED(statsLossesAllTimeEU).Count(),
        SAVED(statsLossesAllTimeUS).Count(),
        SAVED(statsLossesSessionEU).Count(),
        SAVED(statsLossesSessionUS).Count(),
        SAVED(statsHighestWinAllTimeEU).AtLeast(0),
        SAVED(statsHighestWinAllTimeUS).AtLeast(0),
        SAVED(statsHighestWinSessionEU).AtLeast(0),
        SAVED(statsHighestWinSessionUS).AtLeast(0),
        SAVED(statsHighestTotalAllTimeEU).AtLeast(0),
        SAVED(statsHighestTotalAllTimeUS).AtLeast(0),
        SAVED(statsHighestTotalSessionEU).AtLeast(0),
        SAVED(statsHighestTotalSessionUS).AtLeast(0),
        SAVED(statsLastNumbersCount).Within(0, RecordSizes::TOTAL_NUMBERS_COUNT),
        SAVED(statsLastNumbersCountSession).Count(),
        SAVED(statsLastNumbersEU).IdBelow(RecordSizes::EUROPEAN_NUMBERS),
        SAVED(statsLastNumbersUS).IdBelow(RecordSizes::AMERICAN_NUMBERS),
        SAVED(quickSpin),
        SAVED(pendingSpinWin).AtLeast(0).Meaning([this](std::size_t) {
            // The win includes the returned stake, so the full factor applies here, where
            // `IsPossibleDifference` takes one less. With a stake of 0, only a win of 0 fits.
            return pendingSpinWin <= Money::Multiply(pendingSpinBet, RecordSizes::MOST_RETURNED_PER_CHIP);
        }),
        // While its chips lie, the spin's stake is theirs, and until it is paid it was laid from the total.
        SAVED(pendingSpinBet).AtLeast(0).Meaning([this](std::size_t) {
            // Once the spin is paid, the total already contains its result and no longer limits
            // the stake: 100 chips with 80 staked and lost leave 20, yet the stake of 80 is right.
            const bool paid = pendingSpinStage == SpinStage::Booked || (bet == 0 && newBalanceDifference == 0);
            // With no chips on the table the first half passes, and an unpaid stake is held
            // against the total alone. For example, with `bet` 0, a difference of 150 and stage
            // `NumberKnown`, a stake of 50 fits beside a total of 60 but not beside one of 40.
            return (bet == 0 || pendingSpinBet <= bet) && (paid || pendingSpinBet <= totalBeside);
        }),
        SAVED(pendingSpinStage).Within(0, int(SpinStage::Booked)),
    };
}

// Reads no member, since the default initialisers of the strategy vectors call it while the record
// is still being built.
std::size_t RoulettePlayerData::StrategyCount() {
    return RecordSizes::TOTAL_STRATEGIES;
}

// The pointer leads to the record's own vector, so it shows later changes to the sequence and is
// valid only as long as the record.
const std::vector<std::int64_t>* RoulettePlayerData::SequenceOf(int strategy) const {
    // Keeps −1, for no strategy, and ids past the end from indexing the table below.
    if (strategy < 0 || strategy >= RecordSizes::TOTAL_STRATEGIES) return nullptr;
    // The table's entry picks the sequence, not the id itself: a strategy whose entry is 1 gets
    // the Labouchere list, whatever its id.
    switch (SEQUENCE_OF_STRATEGY[std::size_t(strategy)]) {
    case 0: return &strategySequence_Fibonacci;
    case 1: return &strategySequence_Labouchere;
    case 2: return &strategySequence_ReverseLabouchere;
    // Any other entry means that the strategy plays no sequence.
    default: return nullptr;
    }
}

// `newBalanceDifference` has no bounds in `Fields`, so this is its whole check. With a pending win
// of 180 on a stake of 50, only 0 and 130 fit. When idle with 50 on the table, the lowest that
// fits is −50, and the highest leaves out the stake, which is returned but not won. An idle record
// without chips admits only 0, so a `bet` put back to its default takes a leftover difference with
// it.
bool RoulettePlayerData::IsPossibleDifference() const {
    // A spin whose number is known holds its own win and stake: the difference is theirs until it is paid, then 0.
    if (pendingSpinStage != SpinStage::Idle)
        return newBalanceDifference == 0 || newBalanceDifference == Money::Subtract(pendingSpinWin, pendingSpinBet);
    // Otherwise only what the chips on the table can lose or bring.
    return newBalanceDifference >= -bet &&
           newBalanceDifference <= Money::Multiply(bet, RecordSizes::MOST_RETURNED_PER_CHIP - 1);
}

} // namespace Quorvel::Casino
