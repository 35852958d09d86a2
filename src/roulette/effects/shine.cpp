/*
 * Moves a streak from start to end and shows its overlay only meanwhile.
 */
#include "roulette/effects/shine.h"

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace Quorvel::Casino::Roulette {

void Shine::Reset() const {
    Tweens::Kill(*image);
    image->SetLocalPosition(start);
    overlay->SetActive(false);
}

void Shine::Sweep(float seconds) const {
    Reset();
    overlay->SetActive(true);
    // The callback holds its own copy of the Shine, so it does not depend on this one's lifetime.
    TweenLocalMove(*image, end, seconds).OnComplete(*overlay, [shine = *this] { shine.Reset(); });
}

} // namespace Quorvel::Casino::Roulette
