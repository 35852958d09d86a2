/*
 * Runs two endless routines, a sweeping shine and a bobbing icon, under the one flag m_animate.
 * Update starts both when the bar is visible and the wheel is not spinning; ResetAnimation stops
 * both and clears the flag, so that Update can start them afresh.
 */
#include "roulette/effects/controls_animation_script.h"

#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "roulette/roulette_controller.h"

namespace Quorvel::Casino::Roulette {

namespace {

constexpr float DURATION_REFLECTION_BTN_SPIN = 2;
constexpr float DURATION_DELAY_BTN_SPIN = 2;
constexpr float DURATION_ANIMATION_CHIP_SELECTOR = 1;

} // namespace

void ControlsAnimationScript::Start() {
    // Both ends of the bob are measured before the first reset, which moves the icon to
    // m_iconStartY. From y = 10 with a height of 40, it bobs up to 30.
    m_iconStartY = chipSelectorIcon->LocalPosition().y;
    m_iconEndY = m_iconStartY + chipSelectorIcon->Size().y / 2;
    ResetAnimation();
    m_watcher = WatchVisibility(*bar, *this, &ControlsAnimationScript::ResetAnimation);
}

void ControlsAnimationScript::Update() {
    if (m_animate || !m_watcher->IsVisible() || Owner().Get<RouletteController>().IsRouletteSpins()) return;
    m_animate = true;
    StartRoutine(ShineCoroutine());
    StartRoutine(BobCoroutine());
}

void ControlsAnimationScript::ResetAnimation() {
    StopAllRoutines();
    for (const Shine& shine : reflectionsBtnSpin) shine.Reset();
    Tweens::Kill(*chipSelectorIcon);
    chipSelectorIcon->SetLocalY(m_iconStartY);
    m_animate = false;
}

Routine ControlsAnimationScript::ShineCoroutine() {
    for (;;) {
        for (const Shine& shine : reflectionsBtnSpin) shine.Sweep(DURATION_REFLECTION_BTN_SPIN);
        co_await Seconds(DURATION_REFLECTION_BTN_SPIN + DURATION_DELAY_BTN_SPIN);
    }
}

Routine ControlsAnimationScript::BobCoroutine() {
    for (;;) {
        // Two yoyo loops of 1 s take the icon there and back, so it rests for the other 2 s of the
        // 4 s period.
        TweenLocalMoveY(*chipSelectorIcon, m_iconEndY, DURATION_ANIMATION_CHIP_SELECTOR).SetLoops(2, LoopType::Yoyo);
        co_await Seconds(DURATION_REFLECTION_BTN_SPIN + DURATION_DELAY_BTN_SPIN);
    }
}

} // namespace Quorvel::Casino::Roulette
