/*
 * Plays the light patterns of a ring by setting the alpha of its bulbs. Lay sets a starting look,
 * and each later pass lights some bulbs at once and fades others under the ring's tag, by which
 * CompleteFades finds them.
 */
#include "prizes/wheel/light_ring.h"

#include "engine/base/random.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace Quorvel::Casino::Prizes {

void LightRing::SetAll(float alpha) const {
    for (const Ref<Object>& bulb : bulbs) bulb->SetAlpha(alpha);
}

void LightRing::Fade(int bulb, float seconds) const {
    TweenAlpha(*bulbs[bulb], 0, seconds).SetTag(tag);
}

void LightRing::CompleteFades() const {
    Tweens::Complete(tag);
}

void LightRing::Lay(Look look) const {
    for (std::size_t i = 0; i < bulbs.size(); ++i) {
        float alpha = look == Look::Lit ? 1.f : 0.f;
        if (look == Look::Alternate) alpha = i % 2 ? 1.f : 0.f;
        if (look == Look::Scatter) alpha = Random::Stream("prizes/looks").Range(0, 2) ? 1.f : 0.f;
        bulbs[i]->SetAlpha(alpha);
    }
}

void LightRing::Alternate(float fade) {
    // Expects 0 or 1. From 0 it becomes 1, so the odd bulbs, which Lay lights for this look, fade
    // first.
    step = 1 - step;
    for (int i = 0; i < int(bulbs.size()); ++i) (i % 2 == step) ? Fade(i, fade) : void(bulbs[i]->SetAlpha(1));
}

void LightRing::Scatter(float fade) const {
    for (int i = 0; i < int(bulbs.size()); ++i)
        Random::Stream("prizes/looks").Range(0, 2) ? void(bulbs[i]->SetAlpha(1)) : Fade(i, fade);
}

bool LightRing::Chase(float fade) {
    const int n = int(bulbs.size());
    // With 8 bulbs, steps 0 to 7 each light one, step 8 only fades the last, and step 9 ends the
    // lap.
    if (step > n) return false;
    if (step < n) bulbs[step]->SetAlpha(1);
    if (step >= 1) Fade(step - 1, fade);
    ++step;
    return true;
}

} // namespace Quorvel::Casino::Prizes
