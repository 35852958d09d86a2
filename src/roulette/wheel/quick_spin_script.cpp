/*
 * Fades the switch in and out for the view and passes the player's choice to the game. What it
 * shows is always read from the record, not from the button pressed.
 */
#include "roulette/wheel/quick_spin_script.h"

#include "core/audio/sound.h"
#include "engine/tween/tween.h"
#include "kit/faced_button.h"
#include "roulette/records.h"
#include "roulette/roulette_controller.h"

namespace Quorvel::Casino::Roulette {

void QuickSpinScript::Awake() {
    content->SetAlpha(0).SetActive(false);
}

void QuickSpinScript::ShowQuickSpin() {
    ShowChoice();
    // Restarting replaces a fade in the other direction, so a quick hide after a show can't leave
    // both running.
    RestartRoutine(&QuickSpinScript::FadeCoroutine, true);
}

void QuickSpinScript::HideQuickSpin() {
    RestartRoutine(&QuickSpinScript::FadeCoroutine, false);
}

/// The buttons answer only while the switch is fully shown.
Routine QuickSpinScript::FadeCoroutine(bool in) {
    content->SetBlocksInput(false).SetActive(true);
    co_await TweenAlpha(*content, in ? 1 : 0, 0.1f);
    content->SetBlocksInput(in).SetActive(in);
}

void QuickSpinScript::Choose(bool quick) {
    // Pressing the choice already in force makes no sound and doesn't reach the game.
    if (Record().quickSpin == quick) return;
    game->SetQuickSpin(quick);
    Sound::Play(*this, "ui/click");
    ShowChoice();
}

void QuickSpinScript::ShowChoice() {
    const bool quick = Record().quickSpin;
    textOn->SetActive(quick);
    textOff->SetActive(!quick);
    btnFast->SetTone(quick ? Tone::Gold : Tone::Violet);
    btnNormal->SetTone(quick ? Tone::Violet : Tone::Gold);
}

} // namespace Quorvel::Casino::Roulette
