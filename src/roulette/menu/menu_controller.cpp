/*
 * Decides when the roulette dialog may open, which content it starts on and what closing it does
 * to the table. Open records the first content before ShowDialogMenu shows it; a later change,
 * such as Quit over Main, leaves that record alone, so No can go back and the panel returns to the
 * button it came from. Play and Close hide the dialog and restart the table where needed, but do
 * nothing while the player is out of chips.
 */
#include "roulette/menu/menu_controller.h"

#include "core/audio/sound.h"
#include "core/flow/game_manager.h"
#include "engine/scene/application.h"
#include "engine/tween/tween.h"
#include "kit/faced_button.h"
#include "roulette/betting_table.h"
#include "roulette/controls/balance.h"
#include "roulette/controls/side_menus.h"
#include "roulette/menu/next_reward.h"
#include "roulette/player_controller_roulette.h"
#include "roulette/records.h"
#include "roulette/roulette_controller.h"
#include "roulette/rules/round.h"

namespace Quorvel::Casino::Roulette {

namespace {

constexpr float LOCK_SECONDS = 0.25f;

bool OutOfChips() {
    return IsOutOfChips(Record(), Total());
}

} // namespace

void MenuController::Start() {
    m_nextReward->onPaid.Connect(*this, &MenuController::SetPlayBtn);
    if (!OutOfChips()) return;
    // The first Close that gets through, once a reward has brought chips, finds this mark and
    // restarts the table if it can.
    m_scriptGame->needToRestart = true;
    Invoke(1, &MenuController::OpenMenu);
}

Routine MenuController::Fade(float from, float to) {
    return Over(m_animationSpeed, [this, from, to](float u) { m_canvas->Owner().SetAlpha(SmoothStep(from, to, u)); });
}

Routine MenuController::ShowMainCoroutine() {
    m_canvas->SetEnabled(true);
    co_await Fade(0, 1);
}

Routine MenuController::HideMainCoroutine() {
    co_await Fade(1, 0);
    m_canvas->SetEnabled(false);
}

void MenuController::Suspend() {
    // An opening still waiting from Start or OpenMenuWithDelay must not come due once the table is
    // put away.
    CancelInvoke(&MenuController::OpenMenu);
    m_nextReward->SetEnabled(false);
}

void MenuController::Resume() {
    // Read first, because it can change the table in the record and clear the chips lying on the
    // old one; the balance, the countdown and the restart then work from the new state.
    PlayerControllerRoulette::LoadLoadingParameters();
    m_scriptGame->balance->Jump();
    m_nextReward->SetEnabled(true);
    m_nextReward->ShowForBalance();
    m_scriptGame->Restart();
}

bool MenuController::CanOpenMenu() const {
    // A panel that covers the table hides the table's bars once it has opened, and the end of a strategy run opens
    // the strategies menu a moment later: the menu waits for both, or the way to the lobby would leave the table
    // hidden behind it.
    return !Record().tutorial && m_scriptGame->IsIdle() && !m_scriptGame->sideMenus->CoversTable() &&
           !m_scriptGame->IsHeldByStrategies();
}

void MenuController::SetMainControls() {
    TweenAlpha(*m_btnMenu, CanOpenMenu() ? 1 : 0.5f, 0.1f);
}

void MenuController::SetMainControlsOverrideSorting(bool active) {
    m_mainControls->SetOverrideSorting(active);
}

void MenuController::OpenMenuWithDelay() {
    if (!CanOpenMenu()) return;
    m_dialogMenu->BlockTable();
    Invoke(0.5f, &MenuController::OpenMenu);
}

void MenuController::OpenMenu() {
    // NextReward does not start its countdown by itself in the tutorial, so the menu does it;
    // calls after the first change nothing.
    m_nextReward->EnableNextRewardCountdown();
    SetMainControls();
    OnClickBtnMenu();
    // If the menu was refused after all, the table must not stay blocked.
    HideShadow();
}

// A closed dialog opens on Quit, one that shows Quit closes, and one on Main or Settings changes
// to Quit. The strategy test comes first, so a press that it refuses does not take the lock.
void MenuController::OpenQuitDialog() {
    if (m_scriptGame->IsHeldByStrategies() || !m_backBtnLock.TryHold(LOCK_SECONDS)) return;
    if (!IsShownDialogMenu())
        Open(DialogMenuType::Quit);
    else if (m_dialogMenu->Shows(DialogMenuType::Quit))
        OnClickBtnClose();
    else
        OnClickBtnQuit();
}

void MenuController::ForcedCloseDialog() {
    SetMainControlsOverrideSorting(false);
    if (!IsShownDialogMenu()) return;
    m_backBtnLock.Hold(LOCK_SECONDS);
    OnClickBtnClose();
}

void MenuController::HideShadow() {
    m_dialogMenu->HideShadow();
}

void MenuController::OnClickBtnMenu() {
    if (CanOpenMenu()) Open(DialogMenuType::Main);
}

void MenuController::OnClickBtnSettings() {
    if (!m_scriptGame->IsRouletteSpins()) Open(DialogMenuType::Settings);
}

void MenuController::OnClickBtnTableType(bool american) {
    if (m_dialogBtnsLock.IsHeld() || american == m_americanChosen) return;
    Sound::Play(*this, "ui/click");
    ShowTableType(american);
}

void MenuController::OnClickBtnPlay() {
    if (OutOfChips() || m_dialogBtnsLock.IsHeld()) return;
    // A strategy may have spun on behind the dialog, and its round must end on the table it began on.
    const bool changesTable = m_americanChosen != Record().americanRoulette && m_scriptGame->CanRestart();
    // When the table changes, the shadow is kept and goes on blocking presses as the restart
    // begins.
    HideDialogMenu(!changesTable);
    if (!changesTable) return;
    Record().americanRoulette = m_americanChosen;
    m_scriptGame->Restart();
}

void MenuController::OnClickBtnLobby() {
    if (Record().strategyActive || !m_scriptGame->CanRestart() || !The::GameManager().Lobby)
        return Sound::Play(*this, "ui/denied");
    HideDialogMenu(true);
    m_scriptGame->AbandonBets();
    m_scriptGame->balance->Jump();
    The::GameManager().OpenLobbyFromRoulette();
}

void MenuController::OpenLobbyAt(std::string place) {
    // As the menu's Lobby button, from the table.
    if (!CanOpenMenu() || Record().strategyActive || !m_scriptGame->CanRestart() || IsShownDialogMenu() ||
        !The::GameManager().Lobby || The::GameManager().IsSwitching())
        return Sound::Play(*this, "ui/denied");
    Sound::Play(*this, "ui/click");
    m_scriptGame->AbandonBets();
    m_scriptGame->balance->Jump();
    The::GameManager().OpenLobbyFromRoulette(std::move(place));
}

void MenuController::OnClickBtnClose() {
    if (!IsShownDialogMenu() || OutOfChips()) return;
    // While the table cannot restart, the dialog just closes and the mark is left set for a later
    // Close.
    const bool restarts = m_scriptGame->needToRestart && m_scriptGame->CanRestart();
    HideDialogMenu(!restarts);
    if (restarts) m_scriptGame->Restart();
}

void MenuController::OnClickBtnQuit() {
    Sound::Play(*this, "ui/click");
    ShowDialogMenu(DialogMenuType::Quit);
}

void MenuController::OnClickBtnQuitYes() {
    Sound::Play(*this, "roulette/yes");
    The::SaveData();
    Invoke(0.1f, Application::Quit);
}

void MenuController::OnClickBtnQuitNo() {
    // Opened on Quit, the dialog has nothing to go back to, so No closes it; opened on Main, it
    // shows Main again.
    if (m_firstShownContent == DialogMenuType::Quit) return OnClickBtnClose();
    Sound::Play(*this, "ui/back");
    ShowDialogMenu(m_firstShownContent);
}

void MenuController::Open(DialogMenuType type) {
    m_firstShownContent = type;
    ShowDialogMenu(type);
}

void MenuController::ShowDialogMenu(DialogMenuType type) {
    // The choice of table and Play ignore presses until this runs out, so a press aimed at the
    // last content does not act on the new one.
    m_dialogBtnsLock.Hold(LOCK_SECONDS);
    m_scriptGame->table->HideAllHighlights();
    if (type == DialogMenuType::Main) {
        // A choice that Play has not confirmed is dropped here, also on the way back from Quit.
        ShowTableType(Record().americanRoulette);
        SetPlayBtn();
        m_btnLobby->SetAlpha(Record().strategyActive ? 0.4f : 1);
    }
    // Asked before Show, which makes it true: the sound and the saving belong to an opening, not
    // to a change of content.
    if (!IsShownDialogMenu()) {
        Sound::Play(*this, "ui/open");
        m_scriptGame->SaveCurrentChipsAndSteps();
    }
    m_dialogMenu->Show(type, DialogAnchor());
}

void MenuController::HideDialogMenu(bool deactivateShadow) {
    Sound::Play(*this, "ui/close");
    m_dialogMenu->Hide(DialogAnchor(), !deactivateShadow);
}

// During the tutorial the menu button does not answer, so even Quit, opened by the back key, flies
// from the settings button.
const Object& MenuController::DialogAnchor() const {
    return m_firstShownContent == DialogMenuType::Settings || Record().tutorial ? *m_btnSettings : *m_btnMenu;
}

void MenuController::ShowTableType(bool american) {
    m_americanChosen = american;
    m_tableTypeMarks[0]->SetActive(!american);
    m_tableTypeMarks[1]->SetActive(american);
}

void MenuController::SetPlayBtn() {
    m_btnPlay->SetTone(OutOfChips() ? Tone::Grey : Tone::Green);
    m_nextReward->ShowForBalance();
}

} // namespace Quorvel::Casino::Roulette
