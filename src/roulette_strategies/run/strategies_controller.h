#pragma once

#include "roulette/strategies_overlay.h"
#include "roulette_strategies/rules/run.h"

#include <array>

namespace Quorvel {
class Label;
} // namespace Quorvel
namespace Quorvel::Casino {
namespace Roulette {
class MenuController;
class RouletteController;
} // namespace Roulette
namespace RouletteStrategies {
class RunBubbles;
class RunControls;
class RunPanel;
class SequencePreview;
class StrategiesMenu;
} // namespace RouletteStrategies
namespace RouletteTable {
class LayoutScript;
} // namespace RouletteTable
} // namespace Quorvel::Casino

namespace Quorvel::Casino::RouletteStrategies {

/// The betting strategies at the roulette table. It arms a run from a card, lays each round's chips as a finger
/// would, starts the wheel, judges the settled round by the strategy's rule and goes on or ends the run. It also
/// holds the run's Spin and Stop, strategy autospin and the bubbles of a run's end and stop.
///
/// Its object is the one that the game activates for the menu and for a run. The menu's content is a child that
/// stays active, at scale 0, while a run plays.
class StrategiesController : public Roulette::StrategiesOverlay {
public:
    WIRED(Roulette::RouletteController, game);
    WIRED(RouletteTable::LayoutScript, table);
    WIRED(Roulette::MenuController, roulette);
    WIRED(StrategiesMenu, menu);
    WIRED(RunPanel, panel);
    WIRED(RunControls, controls);
    WIRED(RunBubbles, bubbles);
    WIRED(SequencePreview, sequencePreview);

    /// Over the table, not over the run's panel, from the menu's opening to the run's end.
    WIRED(Object, strategiesOverlayLayout);
    /// Takes every press while a bubble or the autospin menu is up, or while chips are laid.
    WIRED(Object, strategyOverlayFull);
    WIRED(Object, strategyOverlayDark);

    /// Up for a second around a run's end, so that a second tap of the moment lands on nothing.
    WIRED(Object, tempFlag);

    // What the game asks

    bool IsMenuShown() const override;
    void OpenStrategiesMenu() override;
    void PressedBtnX() override;
    bool CanResumeRun() const override;
    void PlayStrategyAfterStart() override;
    void PressedSpinStrategy() override;
    void PressedStopStrategy() override;
    void StopAutospin() override;
    void ActivateBtnStopOverlay() override;
    void EvaluateStrategy(std::int64_t winValue) override;

    /// A card's Spin: arms a run with the card's settings.
    void PlayStrategy(int id);

    // The run's buttons and bubbles

    void PressedConfirmationStopStrategy(bool confirm);
    void PressedEndStrategyOk();
    void PressedEndStrategyRepeat();
    void PressedStrategyRepeatYes();
    void PressedStrategyRepeatNo();
    void PressedBtnSequencePreview();
    void PressedSequencePreviewHint();
    void PressedOverlayFull();
    /// Holds the run where it is: the settlement is no longer hurried and autospin lets go.
    void PauseStrategy();
    /// The end bubble's Repeat is dimmed while the chips do not cover the run once more.
    void StrategyResetBtnRepeat();

    bool IsPlacingChips() const { return placingChips; }
    /// A round of this run has been started since it was armed.
    bool HasSpun() const { return pressedSpinStrategyFlag; }
    bool IsTempFlagShown() const;

private:
    void Awake() override;

    // Arming, placing and judging
    Routine PlayStrategyCoroutine();
    Routine PlayStrategyAfterStartCoroutine();
    Routine PlaceChips();
    Routine StartStrategy();
    Routine ContinueStrategy();
    void EndRun(RunEnd end);
    void FollowStrip(StripChange change);
    /// Takes the chips off the table the moment no restore or flight stands in the way.
    void ClearTable();

    // Bubbles
    void InitBubbles();
    Routine EndOfStrategyCoroutine(std::int64_t earnings);
    /// Lets go of the hold once the bubble that took it has had time to open.
    Routine ReleaseHoldSoon();
    Routine ActivateTempFlag();
    Routine PressedBtnOkCoroutine();
    Routine EndOfStrategyCoroutine2();
    Routine PressedBtnRepeatCoroutine();
    Routine RepeatStrategyCoroutine();
    Routine CloseBubbleStopStrategyCoroutine(bool confirm);
    Routine CloseBubbleInfo2Coroutine();
    Routine ConfirmedStopStrategyCoroutine();
    void ConfirmedStopStrategy();
    void PressedBtnOk();
    void CloseStrategiesMenu(bool completely, bool sound);

    bool placingChips = false;
    bool pressedSpinStrategyFlag = false;
    /// The chips that lay when the wheel started.
    std::int64_t m_stakeLaid = 0;
    std::int64_t tempTotalCost = 0;

    bool m_menuShown = false;

    bool openedBubbleInfo = false;
    bool openedBubbleInfo2 = false;
    bool openedBubbleStopStrategy = false;
    bool showedSequencePreviewHint = false;
    bool disabledEndOfStrategyCoroutine2 = false;
};

} // namespace Quorvel::Casino::RouletteStrategies
