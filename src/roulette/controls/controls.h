#pragma once

#include "engine/scene/component.h"
#include "roulette/time_lock.h"

#include <bitset>

namespace Quorvel::Casino {
class FacedButton;
namespace Roulette {
class RouletteController;
} // namespace Roulette
} // namespace Quorvel::Casino

namespace Quorvel::Casino::Roulette {

class BettingTable;
class ChipSelector;

/// The table's buttons: which of them are offered, and what Rebet, Double, Clear and Undo do. A button that is not
/// offered is dimmed but still takes a press, and answers with a dull sound.
class Controls : public Component {
public:
    enum class Control { Rebet, Undo, Clear, Double, Strategies, Play };

    WIRED(RouletteController, game);
    WIRED(BettingTable, table);
    WIRED(ChipSelector, chipSelector);
    WIRED(FacedButton, btnRebet);
    WIRED(FacedButton, btnUndo);
    WIRED(FacedButton, btnClear);
    WIRED(FacedButton, btnDouble);
    WIRED(FacedButton, btnStrategies);
    WIRED(Object, chipsListContent);
    /// Whether Spin needs a bet.
    bool emptySpinDisabled = false;

    bool IsActive(Control control) const { return m_active[std::size_t(control)]; }
    /// While a strategy runs, only Play can be offered.
    void ActivateControl(Control control);
    void DeactivateControl(Control control) { SetActive(control, false); }
    /// Takes the short lock that keeps presses from overlapping. False if another press still holds it.
    bool DisableMainControls();

    void UpdateBtns(bool updateSelectedChip);
    void CheckDoubleBetsAllowed();
    void ActivateBtnRebet();
    void SetDelayForDoubleBet(int currentChipsCount);
    void DeactivateAllBtns();
    void DeactivateBtnsBeforeStrategy();
    void ActivateBtnsAfterStrategy();
    /// Withdraws the buttons while a dialog covers the table, and offers the same ones again.
    void TempDeactivateButtons();
    void TempActivateButtons();

    void PressedBtnRebet();
    void PressedBtnDouble();
    void PressedBtnClear();
    void PressedBtnUndo();
    void ForcedClear();

private:
    static constexpr std::size_t COUNT = std::size_t(Control::Play) + 1;

    void Awake() override;

    /// By `Control`. Play has no look for being withdrawn.
    std::array<FacedButton*, COUNT - 1> Buttons() const;
    void SetActive(Control control, bool active);
    void Offer(Control control, bool offered);
    bool AcceptPress(Control control);
    bool CanDouble() const;
    void UpdateSelectedChip();
    void Dim(float buttons, float chips);

    std::bitset<COUNT> m_active;
    std::bitset<COUNT> m_activeBeforeDialog;
    TimeLock m_pressLock;
    TimeLock m_doubleLock;
};

} // namespace Quorvel::Casino::Roulette
