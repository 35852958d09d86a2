/*
 * Plays one ring's pattern and starts it afresh whenever the style changes or the component is
 * enabled again. Update compares the requested style with the current one, resets the ring, lays
 * the new look and starts the routine in the same frame. One-time passes end by requesting None,
 * which Update turns into a dark ring.
 */
#include "prizes/wheel/wheel_lights_script.h"

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

#include <fmt/format.h>

namespace Quorvel::Casino::Prizes {

void WheelLightsScript::Awake() {
    ring.tag = fmt::format("LIGHTS/{}", fmt::ptr(this));
}

// Clearing animating lets Update start a routine again, and stopping the old one keeps two from
// driving the same bulbs. The current style is left alone, so OnDisable can use this and the
// pattern resumes on enabling.
void WheelLightsScript::Reset() {
    ring.step = 0;
    ring.animating = false;
    // Only this ring's fades: other tweens of the game are none of its business.
    ring.CompleteFades();
    StopRoutine(&WheelLightsScript::LightsAnimation);
}

void WheelLightsScript::OnEnable() {
    ring.noUpdate = false;
    if (ring.current != None) ring.step = 0, ring.animating = false;
}

void WheelLightsScript::OnDisable() {
    if (ring.current != None) Reset();
}

// Update calls Reset first. A style set here without a matching request does not last, because the
// next Update goes back to what next says.
void WheelLightsScript::SetLightsAnimationStyle(int style) {
    ring.current = style;
    if (style == Basic || style == Basic_Fast)
        ring.Lay(LightRing::Look::Alternate);
    else if (style == Random || style == Random_Fast)
        ring.Lay(LightRing::Look::Scatter);
    else
        ring.Lay(LightRing::Look::Dark);
}

void WheelLightsScript::Update() {
    if (ring.noUpdate) return;
    if (ring.next != None && ring.next != ring.current) {
        Reset();
        SetLightsAnimationStyle(ring.next);
    } else if (ring.next == None && ring.current != None) {
        Reset();
        ring.current = None;
        ring.SetAll(0);
    }
    if (!ring.animating && ring.current != None) {
        ring.animating = true;
        StartRoutine(&WheelLightsScript::LightsAnimation, ring.current);
    }
}

Routine WheelLightsScript::LightsAnimation(int style) {
    // The same passes as the frame's lights, at this ring's own speeds; each style comes in a slow and a fast kind, and
    // the one-shot passes hand back to no lights when done.
    const int n = int(ring.bulbs.size());
    // Even numbers are the fast kinds, each one above its slow kind, so subtracting one gives the
    // pair.
    const bool fast = style % 2 == 0;
    const float delay = style >= Circle && style <= Circle_Fast ? (fast ? 0.025f : 0.05f) : (fast ? 0.125f : 0.25f);
    // The comparison takes in the one-time styles too, which are numbered after the shared ones.
    const float fade = style >= Circle ? (fast ? 0.25f : 0.5f) : (fast ? 0.005f : 0.01f);
    const int pair = fast ? style - 1 : style;
    while (ring.current == style) {
        if (pair == Basic) {
            ring.Alternate(fade);
        } else if (pair == Random) {
            ring.Scatter(fade);
        } else if (pair == Circle) {
            if (!ring.Chase(fade)) {
                co_await Seconds(DELAY_BETWEEN_ANIMATIONS);
                // Returning to None also lets the same style be requested again, since Update
                // ignores a request equal to the current style.
                RequestStyle(None);
                co_return;
            }
        } else {
            // A slow pass lasts 0.25 + 0.25 + 3 = 3.5 s, so the 0.5 s fades are long over before
            // the ring is cleared.
            ring.SetAll(1);
            co_await Seconds(delay);
            for (int i = 0; i < n; ++i) ring.Fade(i, fade);
            co_await Seconds(delay);
            co_await Seconds(DELAY_BETWEEN_ANIMATIONS);
            RequestStyle(None);
            co_return;
        }
        co_await Seconds(delay);
    }
}

} // namespace Quorvel::Casino::Prizes
