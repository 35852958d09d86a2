#include "core/widgets/press_feedback.h"

#include "engine/tween/tween.h"
#include "engine/ui/slider.h"

namespace Quorvel::Casino {
namespace {

/// A tween that has only just begun has not yet moved the scale, but must be overtaken all the same.
void ScaleTo(Object& object, float scale, float seconds) {
    if (object.Scale() != Vec2(scale) || Tweens::IsPlaying(object)) TweenScale(object, scale, seconds);
}

} // namespace

void BtnAnimationScript::BtnPressed() {
    if (!IsPiggyBank) ScaleTo(*btnIconActive, SCALE_PRESSED, DURATION_PRESSED);
}

void BtnAnimationScript::BtnReleased() {
    ScaleTo(*btnIconActive, 1, DURATION_RELEASED);
}

void BtnAnimationScript::BtnClicked() {
    BtnPressed();
    Invoke(DURATION_PRESSED, &BtnAnimationScript::BtnReleased);
}

void SliderController::Resize(float scale) {
    if (Owner().Get<Slider>().IsInteractable()) ScaleTo(*handle, scale, DURATION_RESIZE);
}

void EventTriggerScript::Show(bool pressed) {
    objNormal->SetActive(!pressed);
    objPressed->SetActive(pressed);
}

} // namespace Quorvel::Casino
