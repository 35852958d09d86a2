/*
 * Shows the two button rows and turns presses into `onAction`. `ShowGameControlsDirect` stores the
 * limits in `m_limits`, and the call bubble, the button labels and the choice between bet and
 * raise all read them from there. The third button opens the bet list and, pressed again, confirms
 * it; the amount comes back through `onConfirmBet` to `BetOrRaise`. The two shown flags change as
 * soon as a row starts to slide, so they, not the visible row, decide whether a press counts.
 */
#include "poker/seats/controls/game_controls.h"

#include "core/util/format.h"
#include "engine/base/console.h"
#include "engine/tween/tween.h"
#include "poker/seats/controls/bet_list_script.h"
#include "poker/seats/fades.h"
#include "poker/seats/rankings/hand_rankings_script.h"
#include "poker/seats/sounds_script.h"

namespace Quorvel::Casino::Poker {

using namespace PokerDefs;

namespace {

/// Where the rows and the rankings button rest, and where they wait below the screen.
constexpr float SHOWN_Y = 0;
constexpr float HIDDEN_Y = -260;

// A row still sliding out is active, so it turns back from where it is; only an inactive one
// starts from below the screen.
void SlideIn(Object& row, float seconds) {
    Tweens::Kill(row);
    if (!row.IsActiveSelf()) row.SetAnchoredY(HIDDEN_Y).SetAlpha(0).SetActive(true);
    TweenAlpha(row, 1, seconds);
    TweenAnchoredMoveY(row, SHOWN_Y, seconds).SetEase(Ease::OutCubic);
}

void SlideOut(Object& row, float seconds, bool instant) {
    Tweens::Kill(row);
    if (instant || !row.IsActiveSelf()) {
        row.SetAnchoredY(HIDDEN_Y).SetAlpha(0).SetActive(false);
        return;
    }
    TweenAlpha(row, 0, seconds);
    // The row stays active until the move ends, or the fade would not be seen.
    TweenAnchoredMoveY(row, HIDDEN_Y, seconds).OnComplete(row, [&row] { row.SetActive(false); });
}

} // namespace

void GameControls::Awake() {
    betList->onConfirmBet.Connect(*this, &GameControls::BetOrRaise);
    betList->onMakeActionAllIn.Connect(*this, [this] {
        Console::Line("MakeActionAllIn()");
        // An all-in skips the wheel's amounts but takes the same way out as a confirmed one, so it
        // too is reported as a bet or a raise.
        BetOrRaise(m_limits.stack);
    });
    betList->onOpenChanged.Connect(*this, &GameControls::SetGameControlsBetRaiseText);
}

void GameControls::InitGameControls() {
    m_directShown = m_indirectShown = false;
    SetShown(*callDialog, false);
    textCallDialogValue->SetText("+0");
    for (int id = 0; id < BUTTONS; ++id) {
        gameControlDirectBtn[id]->SetAlpha(1);
        gameControlIndirectBtn[id]->SetAlpha(1);
        gameControlIndirectBtn[id]->SetSelected(false);
        // Each button ahead of the turn shows the text whose id is its own index.
        gameControlIndirectBtn[id]->SetText(id);
    }
    gameControlDirectBtn[0]->SetText(ID_GAME_CONTROLS_DIRECT_TEXT_FOLD);
    gameControlDirectBtn[1]->SetText(ID_GAME_CONTROLS_DIRECT_TEXT_CHECK);
    // The list's `Init` raises no signal, so a "confirm" label left on this button has to be
    // replaced here.
    gameControlDirectBtn[2]->SetText(ID_GAME_CONTROLS_DIRECT_TEXT_BET);
    SlideOut(*gameControlsDirect, 0, true);
    SlideOut(*gameControlsIndirect, 0, true);
    betList->Init();
}

void GameControls::ShowGameControlsDirect(const BetLimits& limits) {
    // A second call while the row is up only updates labels and the call amount. It plays no slide
    // or sound and leaves an open list on its chosen row.
    const bool refresh = m_directShown;
    m_limits = limits;
    const bool owes = limits.Owes();
    gameControlDirectBtn[0]->SetText(ID_GAME_CONTROLS_DIRECT_TEXT_FOLD);
    gameControlDirectBtn[1]->SetText(owes ? ID_GAME_CONTROLS_DIRECT_TEXT_CALL : ID_GAME_CONTROLS_DIRECT_TEXT_CHECK);
    // While the list is open this button reads as the confirm button, and
    // `SetGameControlsBetRaiseText` relabels it on closing.
    if (!betList->IsBetListShown())
        gameControlDirectBtn[2]->SetText(owes ? ID_GAME_CONTROLS_DIRECT_TEXT_RAISE : ID_GAME_CONTROLS_DIRECT_TEXT_BET);
    // The dimming is only for show: the button still takes presses, and `PressedGameControlDirect`
    // checks the limits itself.
    gameControlDirectBtn[2]->SetAlpha(limits.IsBetListAvailable() ? 1 : 0.5f);
    m_directShown = true;
    if (refresh) {
        if (owes) ShowCallDialog();
        return;
    }
    betList->SetFirstOpen();
    sounds->PlaySoundControls();
    SlideIn(*gameControlsDirect, DURATION_GAME_CONTROLS_SHOW);
    CancelInvoke(&GameControls::ShowCallDialog);
    // The bubble waits until the row has slid in. Any timer from an earlier showing was cancelled
    // just above, so only one is pending.
    if (owes) Invoke(DURATION_GAME_CONTROLS_SHOW, &GameControls::ShowCallDialog);
}

void GameControls::HideGameControlsDirect() {
    m_directShown = false;
    CancelInvoke(&GameControls::ShowCallDialog);
    // Forced, because a plain `Hide` is ignored while the wheel moves. It raises
    // `onOpenChanged(false)`, which puts the bet or raise label back.
    betList->HideForced();
    if (callDialog->IsActiveSelf()) PopOut(*callDialog, DURATION_DIALOG_HIDE, {0.95f, 0});
    SlideOut(*gameControlsDirect, DURATION_GAME_CONTROLS_HIDE, false);
}

void GameControls::ShowGameControlsIndirect() {
    // The exchange sets the flag and tells its old value in one step, so repeated calls do not
    // restart the slide.
    if (std::exchange(m_indirectShown, true)) return;
    SlideIn(*gameControlsIndirect, DURATION_GAME_CONTROLS_SHOW);
}

void GameControls::HideGameControlsIndirect() {
    if (!std::exchange(m_indirectShown, false)) return;
    SlideOut(*gameControlsIndirect, DURATION_GAME_CONTROLS_HIDE, false);
}

void GameControls::ShowCallDialog() {
    // Guards against a delayed call that arrives after the row was hidden or reset.
    if (!m_directShown) return;
    textCallDialogValue->SetText("+" + Format::GetMoney(m_limits.CallAmount()));
    // A bubble in full view only gets its new amount. One still fading has an alpha below 1 and is
    // popped in again.
    if (callDialog->IsActiveSelf() && callDialog->Alpha() == 1) return;
    sounds->PlaySoundBubbleOpen();
    PopIn(*callDialog, DURATION_DIALOG_SHOW, {0.95f, 0});
}

void GameControls::ShowHandRankingsBtn(bool instant) {
    Object& button = *handRankingsBtn;
    if (instant) {
        Tweens::Kill(button);
        button.SetAnchoredY(SHOWN_Y).SetAlpha(1).SetActive(true);
        return;
    }
    SlideIn(button, DURATION_GAME_CONTROLS_SHOW);
}

void GameControls::HideHandRankingsBtn(bool instant) {
    SlideOut(*handRankingsBtn, DURATION_GAME_CONTROLS_HIDE, instant);
}

IndirectAction GameControls::Preselected() const {
    // Action values run one ahead of the button indexes, as `None` is kept for no choice: the
    // button at index 1 gives `IndirectAction(2)`.
    for (int id = 0; id < BUTTONS; ++id)
        if (gameControlIndirectBtn[id]->IsSetSelected()) return IndirectAction(id + 1);
    return IndirectAction::None;
}

void GameControls::DeselectIndirectControl() {
    for (const Ref<GameControlsBtn>& button : gameControlIndirectBtn) button->SetSelected(false);
}

void GameControls::PressedGameControlDirect(int btnId) {
    // The row can still be seen while it slides out, so late presses have to be turned away here.
    if (!m_directShown || btnId < 0 || btnId >= BUTTONS) return;
    if (handRankings->IsHandRankingsShown()) handRankings->PressedHandRankingsOverlay();
    sounds->PlaySoundClick();
    switch (btnId) {
    // Fold, check and call are sent with 0; only a bet or a raise carries chips.
    case 0: onAction.Raise(DirectAction::Fold, 0); break;
    case 1: onAction.Raise(m_limits.Owes() ? DirectAction::Call : DirectAction::Check, 0); break;
    default:
        if (!m_limits.IsBetListAvailable()) return;
        betList->PressedBtnBet(m_limits);
        // `PressedBtnBet` may also confirm, or not open for want of amounts, so the list is asked
        // whether it is shown.
        if (betList->IsBetListShown()) onBetListOpened.Raise();
        break;
    }
}

void GameControls::PressedGameControlIndirect(int btnId) {
    if (!m_indirectShown || btnId < 0 || btnId >= BUTTONS) return;
    if (handRankings->IsHandRankingsShown()) handRankings->PressedHandRankingsOverlay();
    // Pressing a chosen button clears it, and pressing another moves the mark, so at most one is
    // chosen and `Preselected` has a single answer.
    for (int id = 0; id < BUTTONS; ++id) {
        GameControlsBtn& button = *gameControlIndirectBtn[id];
        if (id != btnId) {
            button.SetSelected(false);
            continue;
        }
        const bool selected = !button.IsSetSelected();
        button.SetSelected(selected);
        selected ? sounds->PlaySoundYes() : sounds->PlaySoundNo();
    }
}

// Called by the list's `onOpenChanged`, with true as it opens. On closing, the label follows the
// latest `m_limits`, which may have changed while the list was open.
void GameControls::SetGameControlsBetRaiseText(bool confirm) {
    const int label = confirm           ? ID_GAME_CONTROLS_DIRECT_TEXT_CONFIRM
                      : m_limits.Owes() ? ID_GAME_CONTROLS_DIRECT_TEXT_RAISE
                                        : ID_GAME_CONTROLS_DIRECT_TEXT_BET;
    gameControlDirectBtn[2]->SetText(label);
}

// The same amount is a raise when the player owes chips and a bet when not, judged by the limits
// at the moment of confirming.
void GameControls::BetOrRaise(int64_t amount) {
    onAction.Raise(m_limits.Owes() ? DirectAction::Raise : DirectAction::Bet, amount);
}

} // namespace Quorvel::Casino::Poker
