/*
 * Switches between two looks by fading one object in and the other out, deactivating the hidden
 * one once its fade ends.
 */
#include "lobby/settings/two_state_image.h"

#include "engine/tween/tween.h"

namespace Quorvel::Casino::Lobby {

void TwoStateImage::Show(bool on, bool instant) const {
    Object& shown = on ? *active : *inactive;
    Object& hidden = on ? *inactive : *active;
    // Earlier fades on both objects go first, so they don't compete with the new pair when the
    // state flips quickly.
    Tweens::Kill(shown);
    Tweens::Kill(hidden);
    TweenAlpha(shown.SetActive(true), 1, SETTINGS_TWEEN_SECONDS);
    TweenAlpha(hidden, 0, SETTINGS_TWEEN_SECONDS).OnComplete(hidden, [&hidden] { hidden.SetActive(false); });
    if (!instant) return;
    Tweens::Complete(shown);
    Tweens::Complete(hidden);
}

} // namespace Quorvel::Casino::Lobby
