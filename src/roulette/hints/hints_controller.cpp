/*
 * Switches the help bubbles on and off through one sequence: Flip turns the switch at once, then
 * the coroutine dims or restores the environment and scales the bubbles. A press is ignored while
 * the sequence runs, whereas ForcedHideHelp can break into a showing. OnEnable puts all of it into
 * the off state without animation.
 */
#include "roulette/hints/hints_controller.h"

#include "engine/ui/label.h"
#include "roulette/fades.h"

namespace Quorvel::Casino::Roulette {

namespace {

constexpr float DURATION_HINTS_SHOW = 0.25f;
constexpr float DURATION_HINTS_HIDE = 0.1f;
constexpr float DURATION_SWITCH = 0.1f;
constexpr float DURATION_BETWEEN_HINTS = 0.075f;
constexpr float ALPHA_ENVIRONMENT_MIN = 0.3f;

} // namespace

void HintsController::OnEnable() {
    hintTextBet->SetKey(betHintKey);
    hintTextLength->SetKey(lengthHintKey);
    m_on = false;
    for (Object* part : {bgOn.Get(), btnOn.Get(), hints.Get()}) part->SetActive(false);
    for (Object* part : {bgOff.Get(), btnOff.Get()}) part->SetAlpha(1).SetActive(true);
    btn->SetLocalX(btnPositionOff);
    for (const Ref<Object>& bubble : hintItem) bubble->SetScale(0).SetAlpha(0);
    for (const Ref<Object>& part : environment) part->SetAlpha(1);
}

void HintsController::PressedHelpSwitch() {
    if (!m_sequence.IsRunning()) RestartRoutine(m_sequence, m_on ? HideCoroutine() : ShowCoroutine());
}

void HintsController::ForcedHideHelp() {
    // Flip clears m_on as soon as hiding begins, so a repeated call does not start the hiding
    // over.
    if (m_on) RestartRoutine(m_sequence, HideCoroutine());
}

void HintsController::Flip(bool on) {
    m_on = on;
    // Raised for a forced hide as well as for a press, since both pass through here.
    onClick.Raise();
    btnOn->SetActive(on);
    btnOff->SetActive(!on);
    FadeActive(*bgOn, on, DURATION_SWITCH);
    FadeActive(*bgOff, !on, DURATION_SWITCH);
    TweenLocalMoveX(*btn, on ? btnPositionOn : btnPositionOff, DURATION_SWITCH);
}

Routine HintsController::ShowCoroutine() {
    Flip(true);
    hints->SetActive(true);
    co_await Seconds(DURATION_SWITCH);
    for (const Ref<Object>& part : environment) TweenAlpha(*part, ALPHA_ENVIRONMENT_MIN, DURATION_HINTS_SHOW);
    for (const Ref<Object>& bubble : hintItem) {
        onBubbleOpen.Raise();
        TweenScale(*bubble, 1, DURATION_HINTS_SHOW).SetEase(Ease::OutBack);
        TweenAlpha(*bubble, 1, DURATION_HINTS_SHOW);
        // Shorter than the 0.25 s a bubble takes to open, so the openings overlap: of four
        // bubbles, the last starts about 0.225 s after the first.
        co_await Seconds(DURATION_BETWEEN_HINTS);
    }
    // Keeps the sequence running until the last bubble is open, so that a press cannot interrupt
    // it.
    co_await Seconds(DURATION_HINTS_SHOW);
}

Routine HintsController::HideCoroutine() {
    Flip(false);
    co_await Seconds(DURATION_SWITCH);
    onBubbleClose.Raise();
    for (const Ref<Object>& part : environment) {
        // A forced hide can arrive while the showing tweens still run, and these would work
        // against the ones started here.
        Tweens::Kill(*part);
        TweenAlpha(*part, 1, DURATION_HINTS_HIDE);
    }
    for (const Ref<Object>& bubble : hintItem) {
        Tweens::Kill(*bubble);
        TweenScale(*bubble, 0, DURATION_HINTS_HIDE);
        TweenAlpha(*bubble, 0, DURATION_HINTS_HIDE);
    }
    co_await Seconds(DURATION_HINTS_HIDE);
    // Waits for the fade to end, as deactivating the parent earlier would cut it off.
    hints->SetActive(false);
}

} // namespace Quorvel::Casino::Roulette
