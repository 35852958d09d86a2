#pragma once

#include "roulette/betting_table.h"
#include "roulette_table/rules/bet_table.h"

namespace Quorvel::Casino {
namespace Roulette {
class RouletteController;
} // namespace Roulette
namespace RouletteTable {
class BalanceWarning;
class ChipPiles;
class ChipsScrollViewScript;
class LayoutPositionScript;
class Settlement;
class TableDimmer;
class TableHighlights;
class TableSounds;
} // namespace RouletteTable
} // namespace Quorvel::Casino

namespace Quorvel::Casino::RouletteTable {

/// The betting table. Every operation changes the bets at once and tells the controller; the chips on the screen
/// only follow.
class LayoutScript : public Roulette::BettingTable {
public:
    WIRED(Roulette::RouletteController, controller);
    WIRED(ChipsScrollViewScript, selector);
    WIRED(ChipPiles, piles);
    WIRED(TableHighlights, highlights);
    WIRED(TableDimmer, dimmer);
    WIRED(TableSounds, sounds);
    WIRED(BalanceWarning, warning);
    WIRED(Settlement, settlement);
    /// The table takes no chips while this is shown.
    Ref<Object> dialogNewChips;
    /// By position id; empty where a table lacks the position.
    std::vector<Ref<LayoutPositionScript>> fieldsEuropean, fieldsAmerican;

    const BetTable& Table() const { return m_table; }
    /// A field of the table in use.
    LayoutPositionScript& Field(int positionId) const;
    /// Chips as they are shown: a merged stack counts for the chips it is drawn with.
    int GetCurrentChipsCount() const override;
    int GetCurrentChipsCountOnPosition(int positionId) const;
    /// Not held under the record's bet: that is cleared as a round is paid, while its chips still lie.
    int64_t GetBetValueOnPosition(int positionId) const { return m_table.StakeOn(positionId); }
    /// A restore or a rebet has yet to lay its chips. No spin may start meanwhile.
    bool IsLayingChips() const override;
    bool IsBlockedLayoutChange() const;
    bool CanDoubleEveryStack() const override;

    /// How many chips a strategy is about to lay, or 0 once it has laid them: while it is above 0, each chip placed
    /// waits a little longer the more are announced before it flies in.
    void SetStrategyPlaceChipsCount(int count) { m_strategyPlaceChipsCount = count; }

    void InitLayoutParametersForSelectedTable() override;
    /// Breaks off whatever is pending or playing, for a restart.
    void StopAll() override;

    /// Puts the selected chip on a position, if the rules allow it.
    void CreateBet(int positionId);
    /// Doubles every bet and records the undo step, or does nothing at all.
    void DoubleAllBets() override;
    void RemoveLastStep() override;
    void RemoveAllSteps() override;
    /// Takes every chip off with a flight and a sound. The caller resets the bet.
    void DestroyAllCreatedChips() override;
    /// The same at once and in silence.
    void DestroyCreatedChips();
    void Rebet() override;
    void UpdateLayoutChangedAfterRebet() override;

    void SaveLastChipsAndSteps() override;
    void SaveCurrentChipsAndSteps() override;
    void ReportBetsToChallenges() const override;

    /// Records what the round wins or loses, as soon as its number is known.
    void TempResolve(int winningNumber) override;
    void SetWinningPositions(int winningNumber) override;
    /// Plays the result and ends with the controller's `SetGameStateIdle`.
    void Resolve() override;
    void MoveLostChips() override;

    void NoChipsInTotalWarning() override;
    void HideAllHighlights() override;
    void ForcedHideLayout() override;
    void ForcedShowLayout() override;

private:
    void Start() override;
    void Update() override;

    /// Brings the controller and the record up to date with the bets.
    void ReportBet();
    void OfferRebet();
    void ReopenRebet();
    void LaySavedTable(BetTable table);
    void PrepareSaveLayout();
    Routine SaveLayoutWithDelay();
    Routine RebetCoroutine(BetTable last, float delay);
    Routine CreateBetsFromSaveAnimation(BetTable saved);

    BetTable m_table;
    double m_nextTapAt = 0;
    int m_strategyPlaceChipsCount = 0;
    bool m_loaded = false;
    bool m_layoutChangedAfterRebet = true;
};

} // namespace Quorvel::Casino::RouletteTable
