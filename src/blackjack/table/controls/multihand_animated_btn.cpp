/*
 * Plays the morph as one coroutine: it sets the overlay to the current face, shows it, tweens to
 * the next face and hides it again.
 */
#include "blackjack/table/controls/multihand_animated_btn.h"

#include "engine/tween/tween.h"

namespace Quorvel::Casino::Blackjack {

void MultihandAnimatedBtn::ChangeBtn(Type current, Type next) {
    RestartRoutine(&MultihandAnimatedBtn::Morph, current, next);
}

Routine MultihandAnimatedBtn::Morph(Type current, Type next) {
    playing = true;
    const Look& from = looks[std::size_t(current)];
    const Look& to = looks[std::size_t(next)];
    for (std::size_t face = 0; face < faces.size(); ++face)
        if (faces[face]) faces[face]->SetAlpha(face == std::size_t(current) ? 1 : 0);
    iconMain->SetRotation(from.rotation);
    mask->SetSize({mask->Size().x, from.height});
    icon->SetColor(from.color);
    Owner().SetAlpha(1);
    for (std::size_t face = 0; face < faces.size(); ++face)
        if (faces[face]) TweenAlpha(*faces[face], face == std::size_t(next) ? 1.f : 0.f, DURATION_CHANGE);
    // Always forward: a turn may pass 360 degrees.
    float turn = to.rotation - from.rotation;
    while (turn < 0) turn += 90;
    // A negative difference has gained quarter turns until it is not: from 45 to 0 degrees is -45,
    // so the icon turns 45 onwards to 90.
    TweenRotationBy(*iconMain, turn, DURATION_CHANGE);
    TweenHeight(*mask, to.height, DURATION_CHANGE);
    TweenColor(*icon, to.color, DURATION_CHANGE);
    // The wait matches the tweens' length, so the overlay vanishes as they reach the next face.
    co_await Seconds(DURATION_CHANGE);
    Owner().SetAlpha(0);
    playing = false;
}

} // namespace Quorvel::Casino::Blackjack
