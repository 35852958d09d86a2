/*
 * Shows and hides objects by alpha and scale, at once or with tweens. Starting values are set only
 * on an inactive object, so a show that interrupts a hide carries on from the alpha and scale
 * reached.
 */
#include "poker/seats/fades.h"

#include "core/defs/aspect_steps.h"
#include "engine/tween/tween.h"

namespace Quorvel::Casino::Poker {

// Also puts the scale back to 1, which a pop cut short may have left anywhere.
void SetShown(Object& object, bool shown) {
    Tweens::Kill(object);
    object.SetAlpha(shown ? 1 : 0).SetScale(1).SetActive(shown);
}

void FadeIn(Object& object, float seconds) {
    Tweens::Kill(object);
    if (!object.IsActiveSelf()) object.SetAlpha(0).SetActive(true);
    TweenAlpha(object, 1, seconds);
}

void FadeOut(Object& object, float seconds) {
    Tweens::Kill(object);
    if (!object.IsActiveSelf()) return;
    TweenAlpha(object, 0, seconds).OnComplete(object, [&object] { object.SetActive(false); });
}

void PopIn(Object& object, float seconds, Vec2 folded, float scale) {
    Tweens::Kill(object);
    if (!object.IsActiveSelf()) object.SetAlpha(0).SetScale(folded).SetActive(true);
    TweenAlpha(object, 1, seconds);
    TweenScale(object, scale, seconds).SetEase(Ease::OutBack);
}

void PopOut(Object& object, float seconds, Vec2 folded) {
    Tweens::Kill(object);
    if (!object.IsActiveSelf()) return;
    TweenAlpha(object, 0, seconds);
    // Only the scale tween switches the object off, so the alpha tween has to last no longer than
    // it.
    TweenScale(object, folded, seconds).OnComplete(object, [&object] { object.SetActive(false); });
}

float DialogHeight() {
    return AspectSteps::Now(AspectSteps::Row::PokerRankingsHeight);
}

} // namespace Quorvel::Casino::Poker
