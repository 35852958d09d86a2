/*
 * Decides which round buttons may be pressed and passes accepted presses to the table. UpdateBtns
 * derives the offers from the records, the balance and the table, and AcceptPress is the common
 * gate for Rebet, Undo, Clear and Double. While a strategy is active, ActivateControl lets nothing
 * but Play come on.
 */
#include "roulette/controls/controls.h"

#include "core/audio/sound.h"
#include "kit/faced_button.h"
#include "roulette/betting_table.h"
#include "roulette/chip_selector.h"
#include "roulette/player_controller_roulette.h"
#include "roulette/records.h"
#include "roulette/roulette_controller.h"
#include "roulette/rules/bets.h"
#include "roulette/rules/round.h"

namespace Quorvel::Casino::Roulette {
namespace {

using enum Controls::Control;

constexpr float ALPHA_BTN_CONTENT_OFF = 0.4f;
constexpr float PRESS_LOCK_SECONDS = 0.35f;
constexpr float DOUBLE_LOCK_SECONDS = 0.25f;
constexpr std::array ROUND_CONTROLS{Play, Rebet, Undo, Clear, Double};

} // namespace

void Controls::Awake() {
    DeactivateAllBtns();
    SetActive(Strategies, true);
}

std::array<FacedButton*, Controls::COUNT - 1> Controls::Buttons() const {
    return {btnRebet.Get(), btnUndo.Get(), btnClear.Get(), btnDouble.Get(), btnStrategies.Get()};
}

void Controls::SetActive(Control control, bool active) {
    m_active[std::size_t(control)] = active;
    // The control's number indexes Buttons, so that array must keep the enum's order. Play has no
    // entry there.
    if (control != Play) Buttons()[std::size_t(control)]->face->SetAlpha(active ? 1 : ALPHA_BTN_CONTENT_OFF);
}

void Controls::ActivateControl(Control control) {
    if (control == Play || !Record().strategyActive) SetActive(control, true);
}

void Controls::Offer(Control control, bool offered) {
    offered ? ActivateControl(control) : DeactivateControl(control);
}

// Takes the short lock shared by the buttons and returns false if it is still held from an earlier
// press.
bool Controls::DisableMainControls() {
    return m_pressLock.TryHold(PRESS_LOCK_SECONDS);
}

void Controls::UpdateBtns(bool updateSelectedChip) {
    if (updateSelectedChip) UpdateSelectedChip();
    const bool betsLie = Record().betsInLayout;
    // With no bets on the table, Play is offered only if empty spins are allowed.
    Offer(Play, betsLie || !emptySpinDisabled);
    Offer(Clear, betsLie);
    Offer(Undo, betsLie);
    CheckDoubleBetsAllowed();
}

void Controls::UpdateSelectedChip() {
    const int chip = AffordableChip(Record(), Total());
    // Saves only when the affordable chip differs from the recorded one.
    if (std::exchange(Record().selectedChipId, chip) != chip) PlayerControllerRoulette::SaveData();
    chipSelector->UpdateChipsInList();
}

void Controls::CheckDoubleBetsAllowed() {
    Offer(Double, CanDouble());
}

bool Controls::CanDouble() const {
    const int chips = table->GetCurrentChipsCount();
    if (!game->IsIdle() || chips < 1 || 2 * chips > Chips::MAX_CHIPS_IN_LAYOUT) return false;
    // The free balance must cover the bet once more: with 100 in total, a bet of 50 can be doubled
    // and one of 60 cannot.
    if (Total() - Record().bet < Record().bet) return false;
    return table->CanDoubleEveryStack();
}

void Controls::ActivateBtnRebet() {
    // An active Rebet returns early, so the table's layout update runs only as the button comes
    // on.
    if (Record().strategyActive || IsActive(Rebet) || !CanAffordLastBets(Record(), Total())) return;
    ActivateControl(Rebet);
    table->UpdateLayoutChangedAfterRebet();
}

void Controls::SetDelayForDoubleBet(int currentChipsCount) {
    // Up to 10 chips add no wait; 40 chips ask for 0.2 s.
    if (currentChipsCount > 10) m_doubleLock.Extend(0.005f * float(currentChipsCount));
}

void Controls::DeactivateAllBtns() {
    for (Control control : ROUND_CONTROLS) DeactivateControl(control);
}

void Controls::DeactivateBtnsBeforeStrategy() {
    for (Control control : {Rebet, Undo, Clear, Double, Strategies}) DeactivateControl(control);
    Dim(0.75f, 0.5f);
}

// The record's strategyActive must be cleared before this call, or ActivateControl refuses every
// button but Play.
void Controls::ActivateBtnsAfterStrategy() {
    UpdateBtns(true);
    ActivateControl(Strategies);
    ActivateBtnRebet();
    Dim(1, 1);
}

void Controls::Dim(float buttons, float chips) {
    for (FacedButton* button : Buttons()) button->Owner().SetAlpha(buttons);
    chipsListContent->SetAlpha(chips);
}

void Controls::TempDeactivateButtons() {
    // The copy has to be taken before the buttons go off, as TempActivateButtons restores from it.
    m_activeBeforeDialog = m_active;
    DeactivateAllBtns();
}

void Controls::TempActivateButtons() {
    for (Control control : ROUND_CONTROLS)
        if (m_activeBeforeDialog[std::size_t(control)]) ActivateControl(control);
}

// A press while the game is not ready is dropped silently, and one on an inactive button gets the
// denied sound. Neither takes the press lock, which is tried last.
bool Controls::AcceptPress(Control control) {
    if (!game->IsBtnReady()) return false;
    if (!IsActive(control)) {
        Sound::Play(*this, "ui/denied");
        return false;
    }
    if (!DisableMainControls()) return false;
    Sound::Play(*this, "ui/click");
    return true;
}

void Controls::PressedBtnRebet() {
    // The balance may have changed since the button came on, so it is checked again; a Rebet no
    // longer affordable then ends in the denied sound.
    if (!CanAffordLastBets(Record(), Total())) DeactivateControl(Rebet);
    if (AcceptPress(Rebet)) table->Rebet();
}

void Controls::PressedBtnDouble() {
    if (m_doubleLock.IsHeld() || !game->IsBtnReady()) return;
    // Bets lie but cannot be doubled: the warning is shown, and AcceptPress then refuses the
    // press.
    if (Record().betsInLayout && !IsActive(Double)) table->NoChipsInTotalWarning();
    if (!AcceptPress(Double)) return;
    m_doubleLock.Hold(DOUBLE_LOCK_SECONDS);
    table->DoubleAllBets();
    UpdateBtns(true);
}

void Controls::PressedBtnClear() {
    if (AcceptPress(Clear)) ForcedClear();
}

void Controls::PressedBtnUndo() {
    if (!AcceptPress(Undo)) return;
    table->RemoveLastStep();
    UpdateBtns(true);
}

// Clears without asking whether the button is active. The lock's result is ignored, since it is
// taken just to hold off further presses. The table leaves the bet to its caller, hence the reset
// at the end.
void Controls::ForcedClear() {
    DisableMainControls();
    Record().betsInLayout = false;
    table->DestroyAllCreatedChips();
    table->RemoveAllSteps();
    game->ResetBet(true);
}

} // namespace Quorvel::Casino::Roulette
