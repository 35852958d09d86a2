#pragma once

#include "engine/scene/component.h"

#include <array>

namespace Quorvel {
class Label;
} // namespace Quorvel
namespace Quorvel::Casino {
class FacedButton;
namespace Roulette {
class MenuController;
class QuickSpinScript;
class RouletteController;
} // namespace Roulette
namespace RouletteStrategies {
class StrategiesController;
} // namespace RouletteStrategies
} // namespace Quorvel::Casino

namespace Quorvel::Casino::RouletteStrategies {

class RunPanel;

/// The spins that autospin offers for the rounds left: all of them, three quarters, a half and a quarter.
std::array<int, 4> AutospinCounts(int rounds);

/// The run's Spin and Stop on its panel, and strategy autospin: held, Spin offers a number of spins that the run then
/// makes by itself, Spin showing how many are left and Stop stopping the autospin instead of the run. It also keeps
/// the panel's quick-spin pair on the table's switch while a spin of the run lasts.
class RunControls : public Component {
public:
    WIRED(Roulette::RouletteController, game);
    WIRED(Roulette::MenuController, roulette);
    WIRED(StrategiesController, strategies);
    WIRED(RunPanel, panel);
    /// The overlays that a bubble or the autospin menu puts up.
    WIRED(Object, strategyOverlayFull);
    WIRED(Object, strategyOverlayDark);
    /// Over the table during autospin; Spin and Stop stay pressable.
    WIRED(Object, strategyOverlay);

    WIRED(FacedButton, btnSpin);
    WIRED(FacedButton, btnStop);
    WIRED(Object, btnSpinContentSpin);
    WIRED(Object, btnSpinContentSpinHoldForAuto);
    WIRED(Object, btnSpinContentAutospin);
    WIRED(Label, btnSpinContentAutospinValue);
    WIRED(Object, btnStopContentStopStrategy);
    WIRED(Object, btnStopContentStopAutospin);
    WIRED(Object, autospinMenu);
    std::array<Ref<Label>, 4> autospinMenuValues;
    /// The table's quick-spin switch beside the wheel, and the run's own pair of its buttons, which stands on it
    /// for as long as a spin of the run lasts.
    WIRED(Roulette::QuickSpinScript, mainQuickSpin);
    WIRED(Object, strategyQuickSpin);
    WIRED(FacedButton, strategyQuickSpinBtnNormal);
    WIRED(FacedButton, strategyQuickSpinBtnFast);

    void PressedBtnSpin();
    void PressedAutospinItem(int id);
    void PressedQuickSpin(bool quick);

    /// Both buttons as a run is armed or taken up again: autospin off.
    void InitBtnsSpinAndStop();
    /// The contents of both buttons slide to the autospin or the plain layout.
    void SetBtnsSpinAndStop();
    void ActivateBtnStopOverlay();
    void DeactivateBtnStopOverlay();
    void HideAutospinMenu(bool deactivateOverlay);
    void StopAutospin();
    void SaveAutospinParam();
    /// Spin and Stop are dimmed while a round is laid and spun.
    void Dim(bool dimmed);
    /// A round of the run starts: autospin counts it, and ends once it has made its last spin.
    void CountSpin();
    /// Autospin that ran out in the round just judged no longer counts as running.
    void AfterAutospin();
    /// The run has ended: so has its autospin.
    void EndOfRun();
    /// The menu of cards opens: nothing runs by itself, and a pause is over.
    void ResetForMenu();
    /// Holds the run where it is: the settlement is no longer hurried and autospin lets go.
    void Pause();

    bool IsActive() const { return activeAutospin; }
    bool IsPaused() const { return pausedAutospin; }
    bool IsMenuOpen() const;
    int SpinsLeft() const { return autospinActualValue; }

private:
    void Awake() override;
    void Update() override;
    bool OffersAutospin() const;
    void ShowAutospinMenu();
    void SetAutospin(bool active, int value);
    void UpdateQuickSpinBtns();
    void ShowOverlays(bool shown);
    void SetBtnSpinBgPressedInactive();

    bool activeAutospin = false;
    int autospinActualValue = 0;
    std::array<int, 4> autospinValues{};
    float autospinMenuDelayCounter = 0;
    /// After a hold has opened the menu: a release within this time leaves Spin looking pressed while the menu stays.
    float autospinReleasedBtnSpinCounter = 0;
    bool m_spinHeld = false;
    bool activeAutospinRunning = false;
    bool pausedAutospin = false;
    bool activeAutospinAnalytics = false;
    bool afterAutospinFlag = false;
    /// The press that opened the autospin menu does not spin.
    bool m_swallowSpinClick = false;
};

} // namespace Quorvel::Casino::RouletteStrategies
