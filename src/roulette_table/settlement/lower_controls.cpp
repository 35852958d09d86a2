/*
 * Fades the lower controls while a result is shown and brings them back afterwards. `Dim` works on
 * one of two sets: the strategy buttons if the button content for stopping autospin is visible,
 * otherwise the whole bar with the chip selector. All fades take the same time.
 */
#include "roulette_table/settlement/lower_controls.h"

#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "roulette_table/selector/chips_scroll_view_script.h"

namespace Quorvel::Casino::RouletteTable {
namespace {

constexpr float DURATION_FADE_CONTROLS_DOWN = 0.5f;
constexpr float ALPHA_CONTROLS_DOWN_1 = 0.5f, ALPHA_CONTROLS_DOWN_2 = 0.75f;
constexpr float ALPHA_CONTROLS_DOWN_DEFAULT = 1, ALPHA_BTN_STOP_AUTOSPIN = 1;

} // namespace

void LowerControls::Dim(bool won) {
    // A win dims the controls further, to 0.5 instead of 0.75.
    const float alpha = won ? ALPHA_CONTROLS_DOWN_1 : ALPHA_CONTROLS_DOWN_2;
    if (ShowsStopAutospin()) {
        FadeStrategyButtons(alpha);
        // So that the player can still end the autospin while the result is shown.
        if (controlsDownStrategyBtnStop)
            TweenAlpha(*controlsDownStrategyBtnStop, ALPHA_BTN_STOP_AUTOSPIN, DURATION_FADE_CONTROLS_DOWN);
        return;
    }
    TweenAlpha(*controlsDown, alpha, DURATION_FADE_CONTROLS_DOWN);
    // In the faded bar the chip beneath the all-in chip would show through.
    selector->HideChipBehindAllInChip();
}

/// Restores both kinds, since autospin may have been switched while the result was shown.
void LowerControls::Restore() {
    FadeStrategyButtons(ALPHA_CONTROLS_DOWN_DEFAULT);
    TweenAlpha(*controlsDown, ALPHA_CONTROLS_DOWN_DEFAULT, DURATION_FADE_CONTROLS_DOWN);
    // Has no effect if `Dim` hid no chip.
    selector->ShowChipBehindAllInChip();
}

bool LowerControls::ShowsStopAutospin() const {
    // An unset reference counts as not shown, so a table without that content dims the whole bar.
    return controlsDownStrategyContentStopAutospin && controlsDownStrategyContentStopAutospin->IsActiveInHierarchy();
}

void LowerControls::FadeStrategyButtons(float alpha) {
    // The stop button is left out because `Dim` sets its alpha separately; either of these two may
    // be unset.
    for (const Ref<Object>& button : {controlsDownStrategyBtnSpin, controlsDownStrategyBtnTable})
        if (button) TweenAlpha(*button, alpha, DURATION_FADE_CONTROLS_DOWN);
}

} // namespace Quorvel::Casino::RouletteTable
