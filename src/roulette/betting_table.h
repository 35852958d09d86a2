#pragma once

#include "engine/scene/component.h"

namespace Quorvel::Casino::Roulette {

/// What the round asks of the betting table, which lies a layer above it. Every operation changes the bets at once
/// and tells the controller; the chips on the screen only follow.
class BettingTable : public Component {
public:
    /// Chips as they are shown: a merged stack counts for the chips it is drawn with.
    virtual int GetCurrentChipsCount() const = 0;
    /// No stack would grow beyond the most that one position takes if every bet were doubled.
    virtual bool CanDoubleEveryStack() const = 0;
    /// A restore or a rebet has yet to lay its chips. No spin may start meanwhile.
    virtual bool IsLayingChips() const = 0;

    virtual void InitLayoutParametersForSelectedTable() = 0;
    /// Breaks off whatever is pending or playing, for a restart.
    virtual void StopAll() = 0;

    /// Doubles every bet and records the undo step, or does nothing at all.
    virtual void DoubleAllBets() = 0;
    virtual void RemoveLastStep() = 0;
    virtual void RemoveAllSteps() = 0;
    /// Takes every chip off with a flight and a sound. The caller resets the bet.
    virtual void DestroyAllCreatedChips() = 0;
    virtual void Rebet() = 0;
    virtual void UpdateLayoutChangedAfterRebet() = 0;

    virtual void SaveLastChipsAndSteps() = 0;
    virtual void SaveCurrentChipsAndSteps() = 0;
    /// Tells the challenges what lies on the table as the wheel starts.
    virtual void ReportBetsToChallenges() const = 0;

    /// Records what the round wins or loses, as soon as its number is known.
    virtual void TempResolve(int winningNumber) = 0;
    virtual void SetWinningPositions(int winningNumber) = 0;
    /// Plays the result and ends with the controller's `SetGameStateIdle`.
    virtual void Resolve() = 0;
    virtual void MoveLostChips() = 0;

    virtual void NoChipsInTotalWarning() = 0;
    virtual void HideAllHighlights() = 0;
    virtual void ForcedHideLayout() = 0;
    virtual void ForcedShowLayout() = 0;
};

} // namespace Quorvel::Casino::Roulette
