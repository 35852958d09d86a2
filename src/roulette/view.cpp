/*
 * Slides the table, the wheel and the strip of last numbers sideways as one, and moves the control
 * bars in and out. `m_slide` holds the position, 0 at the table and 1 at the wheel, and
 * `PlaceSlide` derives all three places from it. `ShowTable` raises the placeholder over the
 * returning bars, and it stays until `UnblockControls` is called.
 */
#include "roulette/view.h"

#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "roulette/wheel/quick_spin_script.h"

namespace Quorvel::Casino::Roulette {
namespace {

/// How far past their edges the bars wait: enough for the selected chip, which stands out of the bottom bar.
constexpr float BAR_AWAY = 260;
constexpr float LIGHT_FADE_SECONDS = 0.3f;

} // namespace

void View::Awake() {
    // The strip's resting place must be read before the next line moves it off to the left.
    m_statisticsX = statistics->AnchoredPosition().x;
    statistics->SetAnchoredX(-0.7f * statistics->Parent()->Size().x);
    controlsUp->SetAnchoredY(BAR_AWAY);
    shadow->SetAlpha(0).SetActive(false);
    effectLight->SetAlpha(0);
    canvasRoulette->SetActive(false);
    placeholder->SetActive(false);
}

void View::Enter() {
    TweenAnchoredMoveX(*statistics, m_statisticsX, 0.2f).SetEase(Ease::Flash).SetDelay(0.05f);
    Invoke(1, &View::ShowControls);
}

void View::ShowWheel() {
    HideControls();
    TweenAlpha(shadow->SetActive(true), 1, LIGHT_FADE_SECONDS);
    TweenAlpha(*effectLight, 1, LIGHT_FADE_SECONDS);
    StartRoutine(ShowWheelCoroutine());
}

Routine View::ShowWheelCoroutine() {
    co_await Seconds(0.05f);
    canvasRoulette->SetActive(true);
    Slide(1, MAIN_DURATION);
    quickSpin->ShowQuickSpin();
}

Routine View::ShowTable() {
    TweenAlpha(*shadow, 0, LIGHT_FADE_SECONDS);
    TweenAlpha(*effectLight, 0, LIGHT_FADE_SECONDS);
    co_await Seconds(0.01f);
    Slide(0, MAIN_DURATION_2);
    quickSpin->HideQuickSpin();
    placeholder->SetActive(true);
    ShowControls();
    // Half a second into the slide of 0.75, `OutExpo` has covered about 99% of the way, so the
    // wheel can be switched off.
    co_await Seconds(MAIN_DURATION_2 - 0.25f);
    shadow->SetActive(false);
    canvasRoulette->SetActive(false);
}

void View::UnblockControls() {
    placeholder->SetActive(false);
}

void View::SetWheelShift(float shift) {
    wheelShift = shift;
    // At the table the shift is multiplied by 0, so there is nothing to move.
    if (m_slide != 0) PlaceSlide();
}

void View::Slide(float to, float seconds) {
    // A slide still under way would go on writing `m_slide`; the new one takes over from the value
    // reached.
    m_slideTween.Kill();
    m_slideTween = TweenValue(*this, m_slide, to, seconds, [this](float slide) {
                       m_slide = slide;
                       PlaceSlide();
                   }).SetEase(mainEaseOut);
}

void View::PlaceSlide() {
    const float shift = m_slide * wheelShift;
    canvasLayout->SetAnchoredX(shift);
    canvasRoulette->SetAnchoredX(shift);
    statistics->SetAnchoredX(m_statisticsX + shift);
}

void View::ShowControls() {
    TweenAnchoredMoveY(*controlsDown, 0, 0.3f).SetEase(Ease::OutCirc).SetDelay(0.1f);
    TweenAnchoredMoveY(*controlsUp, 0, 0.3f).SetEase(Ease::OutCirc).SetDelay(0.1f);
}

void View::HideControls() {
    // A spin may start before the bars have made their entrance.
    CancelInvoke(&View::ShowControls);
    // The entrance may still be running or waiting out its delay, and would pull the bar back in.
    Tweens::Kill(*controlsUp);
    TweenAnchoredMoveY(*controlsUp, BAR_AWAY, 0.2f).SetEase(mainEaseIn);
    TweenAnchoredMoveY(*controlsDown, -BAR_AWAY, 0.1f).SetEase(mainEaseIn);
}

} // namespace Quorvel::Casino::Roulette
