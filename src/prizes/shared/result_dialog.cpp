/*
 * Plays the win and lose dialogs as chains of coroutines: an open routine runs to its end and
 * starts the close routine, or a tap stops it and a forced routine takes over. The step, the shown
 * flag and the countdown decide whether a tap counts. A win is credited once on either path, then
 * saved, and the screen is told when the dialog has closed. The wheel version adds the handling of
 * wheel effects and turns that are due.
 */
#include "prizes/shared/result_dialog.h"

#include "core/audio/sound.h"
#include "core/effects/effect_manager.h"
#include "core/services/the.h"
#include "core/util/format.h"
#include "engine/animation/particles.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "prizes/rules/result_texts.h"
#include "prizes/shared/prize_screen.h"
#include "prizes/wheel/wheel_animation_script.h"
#include "prizes/wheel/wheel_controller.h"

namespace Quorvel::Casino::Prizes {

// Puts every part in its hidden starting pose. The lose dialog is optional, so its label is
// touched only when the dialog exists.
void ResultDialog::Start() {
    dialogWin->SetActive(false);
    dialogWinShine->SetScale(0).SetActive(false);
    for (Object* panel : {&*dialogWinSmall, &*dialogWinGreat}) panel->SetScale(1).SetActive(false);
    for (Object* part : {&*dialogWinSmallStamp, &*dialogWinSmallLabel1, &*dialogWinSmallLabel2, &*dialogWinGreatStamp,
                         &*dialogWinGreatLabel1, &*dialogWinGreatLabel2})
        part->SetScale(0);
    dialogWinLabel->SetAnchoredX(xLabelLeft).SetActive(false);
    if (dialogLose) dialogLose->SetActive(false), dialogLoseLabel->SetAnchoredX(xLabelLeft).SetActive(false);
}

void ResultDialog::Update() {
    if (m_closeDialogCounter > 0) m_closeDialogCounter -= Time::Delta();
    // A tap counts only once the label has started to slide in and the countdown has run out; the
    // countdown is set to 0.5 seconds at opening, so a tap at 0.3 seconds is ignored.
    if (!m_shown || m_closeDialogCounter > 0 || m_step == DialogStep::None) return;
    if (!Input::TouchBegan() || Owner().GetScene().IsHidden()) return;
    // Cleared at once so that a second tap cannot start another forced close.
    m_shown = false;
    if (m_step == DialogStep::Win) {
        // The open routine has to stop first, or it would reach its own end and start the close
        // routine a second time.
        StopRoutine(&ResultDialog::OpenDialogWinAnimation);
        StartRoutine(&ResultDialog::ForcedCloseDialogWinAnimation);
    } else {
        StopRoutine(&ResultDialog::OpenDialogLoseAnimation);
        StartRoutine(&ResultDialog::ForcedCloseDialogLoseAnimation);
    }
}

// Resets the parts of both panels, since the last win may have used the other one, then activates
// the panel that matches great. The value and the great flag are kept because the routines and
// Credit read them later.
void ResultDialog::OpenWin(std::int64_t value, bool great) {
    m_winValue = value;
    m_great = great;
    dialogWinShine->SetScale(0).SetActive(true);
    for (Object* part : {&*dialogWinSmallStamp, &*dialogWinSmallLabel1, &*dialogWinSmallLabel2, &*dialogWinGreatStamp,
                         &*dialogWinGreatLabel1, &*dialogWinGreatLabel2})
        part->SetScale(0);
    dialogWinLabelContent->SetAnchoredX(ContentOffset(value) * dialogWinLabelContent->ArtScale());
    textWinSmallValue->SetText(Format::GetMoney(value));
    dialogWinLabel->SetAnchoredX(xLabelLeft).SetActive(true);
    dialogWinSmall->SetActive(!great);
    dialogWinGreat->SetActive(great);
    // Closing shrinks the panel to zero, so its scale is restored before it is seen again.
    Panel().SetScale(1);
    dialogWinLabel->SetAnchoredY((great ? yLabelGreat : yLabelSmall) * dialogWinLabel->ArtScale());
    dialogWin->SetActive(true);
    m_step = DialogStep::Win;
    RestartRoutine(&ResultDialog::OpenDialogWinAnimation);
}

Routine ResultDialog::OpenDialogWinAnimation() {
    m_closeDialogCounter = 0.5f;
    // Reset for each win; otherwise Credit would return early and the new prize would not be paid.
    m_receivedWin = false;
    if (particlesWin) particlesWin->Play();
    Sound::Play(*this, m_great ? "prizes/win_great" : "prizes/win");
    TweenScale(*dialogWinShine, 1, DURATION_OPEN).SetEase(Ease::OutBack);
    TweenScale(m_great ? *dialogWinGreatStamp : *dialogWinSmallStamp, 1, DURATION_OPEN).SetEase(Ease::OutBack);
    co_await Seconds(0.05f);
    TweenScale(m_great ? *dialogWinGreatLabel1 : *dialogWinSmallLabel1, 1, DURATION_OPEN).SetEase(Ease::OutBack);
    co_await Seconds(0.05f);
    TweenScale(m_great ? *dialogWinGreatLabel2 : *dialogWinSmallLabel2, 1, DURATION_OPEN).SetEase(Ease::OutBack);
    co_await Seconds(0.05f);
    TweenAnchoredMoveX(*dialogWinLabel, xLabelCenter, DURATION_OPEN).SetEase(Ease::OutBack);
    m_shown = true;
    co_await Seconds(1);
    Credit();
    // With a turn due the dialog leaves sooner: the close starts about 3.15 seconds after opening
    // instead of 5.15, counting the three short waits and the seconds before and after.
    co_await Seconds(IsTurnDue() ? 1 : 3);
    The::SaveData();
    co_await Seconds(1);
    m_shown = false;
    StartRoutine(&ResultDialog::CloseDialogWinAnimation);
}

// Runs after a tap. Credit does nothing if the open routine has already paid, so a tap before or
// after that moment gives the same total.
Routine ResultDialog::ForcedCloseDialogWinAnimation() {
    Credit();
    The::SaveData();
    co_await Seconds(1);
    StartRoutine(&ResultDialog::CloseDialogWinAnimation);
}

Routine ResultDialog::CloseDialogWinAnimation() {
    m_closeDialogCounter = 0.25f;
    OnWinClosing();
    // Taken once here, so the tween and its completion act on the same panel.
    Object& panel = Panel();
    TweenScale(panel, 0, DURATION_CLOSE).SetEase(Ease::InBack).OnComplete(*this, [&panel] { panel.SetActive(false); });
    TweenAnchoredMoveX(*dialogWinLabel, xLabelRight, DURATION_CLOSE).SetEase(Ease::InBack).OnComplete(*this, [this] {
        dialogWinLabel->SetActive(false);
    });
    // The root goes inactive with the shine, whose tween has the same length as those of the panel
    // and the label.
    TweenScale(*dialogWinShine, 0, DURATION_CLOSE).SetEase(Ease::InBack).OnComplete(*this, [this] {
        dialogWinShine->SetActive(false);
        dialogWin->SetActive(false);
    });
    Sound::Play(*this, "prizes/dialog_close");
    if (particlesWin) particlesWin->Stop();
    co_await Seconds(0.5f);
    // The screen is told only after the half-second wait that follows the start of the closing
    // tweens.
    m_screen->OnResultClosed();
    m_step = DialogStep::None;
}

// Zeroes the win left by an earlier prize; there is no call to Credit on this path.
void ResultDialog::OpenLose() {
    m_winValue = 0;
    m_great = false;
    dialogLoseLabel->SetAnchoredX(xLabelLeft).SetActive(true);
    dialogLose->SetScale(1).SetActive(true);
    m_step = DialogStep::Lose;
    RestartRoutine(&ResultDialog::OpenDialogLoseAnimation);
}

Routine ResultDialog::OpenDialogLoseAnimation() {
    m_closeDialogCounter = 0.5f;
    // Nothing is paid, so the ticket is spent now.
    m_screen->OnPrizeSettled();
    Sound::Play(*this, "prizes/lose");
    co_await Seconds(0.05f);
    TweenAnchoredMoveX(*dialogLoseLabel, xLabelCenter, DURATION_OPEN).SetEase(Ease::OutBack);
    m_shown = true;
    co_await Seconds(4);
    m_shown = false;
    StartRoutine(&ResultDialog::CloseDialogLoseAnimation);
}

// Settling already happened when the lose dialog opened, so a tap needs only a save and then the
// close.
Routine ResultDialog::ForcedCloseDialogLoseAnimation() {
    The::SaveData();
    co_await Seconds(0.01f);
    StartRoutine(&ResultDialog::CloseDialogLoseAnimation);
}

Routine ResultDialog::CloseDialogLoseAnimation() {
    m_closeDialogCounter = 0.25f;
    TweenAnchoredMoveX(*dialogLoseLabel, xLabelRight, DURATION_CLOSE).SetEase(Ease::InBack).OnComplete(*this, [this] {
        dialogLoseLabel->SetActive(false);
    });
    Sound::Play(*this, "prizes/dialog_close");
    co_await Seconds(0.5f);
    dialogLose->SetActive(false);
    m_screen->OnResultClosed();
    m_step = DialogStep::None;
}

// Pays the stored win at most once per opening. The flag is set before anything else, and the
// callers save afterwards, so the chips and what the screen settles reach the record together.
void ResultDialog::Credit() {
    if (m_receivedWin) return;
    m_receivedWin = true;
    The::EffectManager().CreditChips(
        m_winValue, m_screen->GetFeature() == FreeTurns::Feature::Wheels ? "wheel prize" : "ticket prize",
        m_screen->m_total, *dialogWinLabelIconChip, *m_screen->m_totalIcon, true);
    // The screen marks what the prize settles in the same save.
    m_screen->OnPrizeSettled();
    // The top bar comes forward a second after the credit and stays there for five.
    Invoke(1, [this] { m_screen->SetTopBarOnTop(5); });
}

// Hides the winning effects of the wheel that still has a turn, looking at index 1 first: with
// counts of 2 and 1 only the premium effects are hidden. The shine of both wheels is shown in
// every case.
void WheelDialogScript::OnWinClosing() {
    WheelController* wheels = WheelController::Instance;
    if (!wheels) return;
    const PlayerData& data = The::Data();
    if (data.wheelCount[1] > 0)
        wheels->animationScript->HideWinningNumberEffectsPremium();
    else if (data.wheelCount[0] > 0)
        wheels->animationScript->HideWinningNumberEffectsBasic();
    wheels->ShowWheelShineBasic();
    wheels->ShowWheelShinePremium();
}

// True when either wheel has turns left or is set to spin by itself; the open routine uses this to
// shorten its wait.
bool WheelDialogScript::IsTurnDue() const {
    const PlayerData& data = The::Data();
    return data.wheelCount[1] > 0 || WheelController::autoSpinPremium || data.wheelCount[0] > 0 ||
           WheelController::autoSpinBasic;
}

} // namespace Quorvel::Casino::Prizes
