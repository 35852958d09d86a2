#pragma once

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace Quorvel::Casino::Roulette {

/// Fades an object in, or out and then deactivates it, in place of any fade it is in. It takes presses only while it
/// is meant to be shown.
inline void FadeActive(Object& object, bool shown, float seconds) {
    Tweens::Kill(object);
    if (!object.IsActiveSelf()) object.SetAlpha(0).SetActive(shown);
    object.SetBlocksInput(shown);
    TweenAlpha(object, shown ? 1 : 0, seconds).OnComplete(object, [&object, shown] { object.SetActive(shown); });
}

} // namespace Quorvel::Casino::Roulette
