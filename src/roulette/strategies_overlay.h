#pragma once

#include "engine/scene/component.h"

#include <cstdint>

namespace Quorvel::Casino::Roulette {

/// What the game asks of the betting strategies. Its object is the strategies' overlay, which the game activates
/// before it opens the menu or resumes a run, and which stays active for as long as either lasts.
class StrategiesOverlay : public Component {
public:
    /// The menu covers the table; false while the overlay only shows the controls of a run.
    virtual bool IsMenuShown() const = 0;
    virtual void OpenStrategiesMenu() = 0;
    virtual void PressedBtnX() = 0;

    /// A run was left going, and has both the chips and the rounds to go on.
    virtual bool CanResumeRun() const = 0;
    /// Takes up the run that the record holds.
    virtual void PlayStrategyAfterStart() = 0;
    /// Lays the run's chips and calls `RouletteController::SetGameStateRouletteSpins`.
    virtual void PressedSpinStrategy() = 0;
    virtual void PressedStopStrategy() = 0;
    virtual void StopAutospin() = 0;
    /// The view is back at the table.
    virtual void ActivateBtnStopOverlay() = 0;
    /// A spin of the run has been settled with this return.
    virtual void EvaluateStrategy(std::int64_t winValue) = 0;

    /// Held while the strategies judge a round or announce the end of a run: the table's Spin, the menu's buttons
    /// and the back key wait for it. Only the strategies take it.
    bool IsHolding() const { return m_holding; }
    /// Lets go of it: the strategies do as a judgement or an announcement ends, the game as it drops a run that
    /// cannot go on.
    void ReleaseHold() { m_holding = false; }

protected:
    void TakeHold() { m_holding = true; }

private:
    bool m_holding = false;
};

} // namespace Quorvel::Casino::Roulette
