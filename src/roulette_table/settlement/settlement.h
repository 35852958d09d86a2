#pragma once

#include "engine/scene/component.h"
#include "roulette_table/rules/round_result.h"

namespace Quorvel::Casino {
namespace Roulette {
class DialogAnimationScript;
class RouletteController;
} // namespace Roulette
namespace RouletteTable {
class LayoutScript;
} // namespace RouletteTable
} // namespace Quorvel::Casino

namespace Quorvel::Casino::RouletteTable {

class ChipPiles;
class LowerControls;
class TableHighlights;
class TableSounds;
class WinPanel;
class WinningNumberMarker;

/// Plays the end of a round: marks the number, flies the chips off, has the controller pay, and returns to idle.
/// A tap hurries all of it.
class Settlement : public Component {
public:
    WIRED(LayoutScript, table);
    WIRED(Roulette::RouletteController, controller);
    WIRED(Roulette::DialogAnimationScript, dialogs);
    WIRED(ChipPiles, piles);
    WIRED(TableHighlights, highlights);
    WIRED(WinningNumberMarker, marker);
    WIRED(WinPanel, winPanel);
    WIRED(LowerControls, lowerControls);
    WIRED(TableSounds, sounds);
    /// Where won and lost chips fly to.
    WIRED(Object, objWonChips);
    WIRED(Object, objLostChips);

    void TempResolve(int winningNumber);
    void SetWinningPositions(int winningNumber);
    void Resolve();
    void MoveWonChips();
    void MoveLostChips();
    /// Announces the last round's result in a dialog of its own instead of the win panel.
    void OpenResolveDialog();
    /// Breaks off and takes down whatever is shown.
    void StopAll();

    /// A third of the duration once the settlement is hurried.
    float GetEvaluationDuration(float duration) const;

private:
    bool IsHurried() const;
    void RecordResult();
    Routine ResolveCoroutine();
    Routine WinPath();
    Routine LossPath();
    Routine AfterResolveCoroutine();
    Routine MoveChipsAnimation(bool won);
    Routine EvaluationWait(float duration, float hurriedDuration);
    Routine EvaluationWait(float duration) { return EvaluationWait(duration, GetEvaluationDuration(duration)); }
    Routine WinWait(float duration);

    RoundResult m_result;
    /// The last settled round's win, kept after its chips are gone.
    int64_t m_lastWinValue = 0;
    int m_winningNumber = -1;
    RoutineHandle m_wonFlight, m_lostFlight;
    /// The win panel was opened at the normal pace, so a tap closes it early.
    bool m_tapClosesPanel = false;
};

} // namespace Quorvel::Casino::RouletteTable
