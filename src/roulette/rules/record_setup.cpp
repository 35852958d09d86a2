/*
 * Brings a saved record into a state from which play can start. `PrepareRecord` runs the steps in
 * a fixed order, since the later ones overwrite fields that settling a cut-off spin still reads.
 * Flags in the record tell the first-time defaults from what is reset at each start.
 */
#include "roulette/rules/record_setup.h"

#include "core/records/roulette_player_data.h"
#include "roulette/rules/round.h"
#include "roulette/rules/statistics.h"

#include <algorithm>

namespace Quorvel::Casino::Roulette {
namespace {

template <class Value, class... Arrays>
void Fill(Value value, Arrays&... arrays) {
    (std::ranges::fill(arrays, value), ...);
}

// Does nothing once the tutorial is over. Otherwise it takes the player back to the first step
// with an empty table.
void InitTutorial(RoulettePlayerData& record, std::int64_t total) {
    if (!record.tutorial) return;
    record.bet = 0;
    // Zero makes `RemoveCurrentAndSavedChips` choose a chip anew, so it has to be set before that
    // call.
    record.selectedChipId = 0;
    record.tutorialStep = 0;
    RemoveCurrentAndSavedChips(record, total);
    // Without the tutorial's chip there is no way through it, and no free chips come while it lasts.
    if (IsOutOfChips(record, total)) record.tutorial = false;
}

void InitStrategies(RoulettePlayerData& r) {
    // Autospin is switched off at each start, even when the rest of the strategy settings are
    // kept.
    r.strategyAutospinActive = false;
    if (r.strategiesFlag) return;

    // The flag lets the defaults below be written only once; on later starts they would wipe the
    // player's settings and a running strategy.
    r.strategiesFlag = true;
    r.selectedStrategy = -1;
    r.strategyActive = r.strategiesFirstTimeOpen = r.strategyDetailFirstTimeOpen = false;
    r.strategyFirstTimeHints = r.strategyFirstTimePreviewHints = false;
    r.selectedStrategyActualRoundsCount = r.selectedStrategyTotalRoundsCount = 0;
    r.selectedStrategyActualSequenceLength = 0;
    r.selectedStrategyActualBet = r.selectedStrategyActualBalance = r.strategiesOldTotal = 0;
    Fill(0, r.strategyBetPercentage, r.strategyRoundsCount, r.strategyVariant, r.strategyMinBet, r.strategyActualBet);
    Fill(-1, r.strategy150NotRandomNumbersA, r.strategy150NotRandomNumbersB, r.strategy150NotRandomNumbersC,
         r.strategy666RandomNumbers);
    r.strategySequenceLength_Fibonacci = r.strategySequenceLength_Labouchere =
        r.strategySequenceLength_ReverseLabouchere = RecordSizes::DEFAULT_SEQUENCE_LENGTH;
    r.strategySequence_Fibonacci = r.strategySequence_Labouchere = r.strategySequence_ReverseLabouchere = {0};
}

} // namespace

// Settling comes first because it may need `bet` as the stake and `strategyActive` for the judge,
// and the tutorial and strategy steps can clear these. The tutorial step then sees the chips as
// they are after payment. Statistics come last, so a spin settled here does not count towards the
// new session.
void PrepareRecord(RoulettePlayerData& record, Wallet wallet, RunRoundJudge endsRun) {
    SettlePendingSpin(record, wallet, endsRun);
    InitTutorial(record, wallet.Chips());
    InitStrategies(record);
    InitStatistics(record);
    record.timeServerAvailableFlag = true;
    record.selectedTable = true;
}

// Leaves `bet` alone, so a caller that empties the table has to clear it as well, as
// `InitTutorial` does.
void RemoveCurrentAndSavedChips(RoulettePlayerData& r, std::int64_t total) {
    // Only an unset selection is replaced. A player with less than the smallest chip gets the
    // all-in chip, the one that can still be staked.
    if (r.selectedChipId == 0)
        r.selectedChipId = total < Chips::CHIP_VALUE[Chips::CHIP_MIN_ID] ? Chips::CHIP_ALLIN_ID : Chips::CHIP_FIRST_ID;
    // With `savedLastBets` off, `CanAffordLastBets` says no whatever the total is.
    r.emptySpin = r.betsInLayout = r.allIn = r.savedLastBets = false;
    r.savedLastBetValue = 0;
    r.savedLastChipsCount = r.savedLastChipsStepsCount = 0;
    DropSavedTable(r);

    Fill(StepType::None, r.savedLastChipsSteps, r.savedCurrentChipsSteps);
    Fill(-1, r.savedLastChipsId, r.savedLastChipsValueId, r.savedLastChipsPositionId, r.savedCurrentChipsId,
         r.savedCurrentChipsValueId, r.savedCurrentChipsPositionId);
    Fill(0.f, r.savedLastChipsPositionX, r.savedLastChipsPositionY, r.savedLastChipsPositionZ, r.savedLastChipsScaleX,
         r.savedLastChipsScaleY, r.savedLastChipsScaleZ, r.savedLastChipsRotationX, r.savedLastChipsRotationY,
         r.savedLastChipsRotationZ);
    Fill(0.f, r.savedCurrentChipsPositionX, r.savedCurrentChipsPositionY, r.savedCurrentChipsPositionZ,
         r.savedCurrentChipsScaleX, r.savedCurrentChipsScaleY, r.savedCurrentChipsScaleZ, r.savedCurrentChipsRotationX,
         r.savedCurrentChipsRotationY, r.savedCurrentChipsRotationZ);
}

} // namespace Quorvel::Casino::Roulette
