/*
 * Runs the bulb patterns of two wheel rings side by side. A request merely writes a ring's next
 * style; Update notices the difference, Apply lays the starting look and makes the style current,
 * and the following Update starts LightsAnimation, which plays until current moves to another
 * pattern. The animating flag keeps a second routine from starting for the same style. It stays
 * set after a one-time pass, so that style is not replayed until the ring has moved off it.
 */
#include "prizes/wheel/wheel_frame_lights_script.h"

#include "engine/base/random.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

#include <fmt/format.h>

namespace Quorvel::Casino::Prizes {
namespace {

/// The waits after a pass and the fades, of the normal, fast and slow form of each pattern.
float PassDelay(int style) {
    using S = WheelFrameLightsScript;
    switch (style) {
    case S::Basic:
    case S::Random:
    case S::SlowTurnOff:
    case S::SlowTurnOn: return 0.25f;
    case S::Basic_Fast:
    case S::Random_Fast:
    case S::SlowTurnOff_Fast:
    case S::SlowTurnOn_Fast: return 0.125f;
    case S::Basic_Slow: return 0.5f;
    case S::Circle: return 0.05f;
    case S::Circle_Fast: return 0.025f;
    case S::OneLightRandom: return 1;
    case S::OneLightRandom_Fast: return 0.5f;
    default: return 0.25f;
    }
}

// For the alternating and scattered patterns the fade is 4% of the pass delay, as in 0.01 s of
// 0.25 s, so it looks like a switch. A chase fades over ten passes, 0.5 s against 0.05 s. Fast
// forms not named here take the default.
float FadeSeconds(int style) {
    using S = WheelFrameLightsScript;
    switch (style) {
    case S::Basic:
    case S::Random: return 0.01f;
    case S::Basic_Fast:
    case S::Random_Fast: return 0.005f;
    case S::Basic_Slow: return 0.02f;
    case S::Circle:
    case S::SlowTurnOff:
    case S::SlowTurnOn:
    case S::OneLightRandom: return 0.5f;
    default: return 0.25f;
    }
}

} // namespace

void WheelFrameLightsScript::Awake() {
    // The component's address keeps the tags of two instances apart, and the wheel's word those of
    // its two rings.
    for (int wheel = 0; wheel < 2; ++wheel)
        rings[wheel].tag = fmt::format("{}1/{}", wheel == 0 ? "BASIC" : "PREMIUM", fmt::ptr(this));
}

void WheelFrameLightsScript::Start() {
    for (LightRing& ring : rings) ring.noUpdate = false;
}

// A ring that was showing a style goes dark, and the style must be requested again. A request
// still waiting on a resting ring survives, because that ring is skipped. The animating flag can
// stay as it is, since Apply clears it.
void WheelFrameLightsScript::OnEnable() {
    for (LightRing& ring : rings) {
        if (ring.current == None) continue;
        ring.next = ring.current = None;
        ring.step = 0;
        ring.SetAll(0);
    }
}

// Maps the forms of a pattern to one number. It relies on a fast form being even and following its
// normal form directly, so SlowTurnOff_Fast less one is SlowTurnOff. Basic_Slow lies outside that
// pairing and is named by itself.
int WheelFrameLightsScript::Group(int style) {
    if (style == Basic || style == Basic_Fast || style == Basic_Slow) return Basic;
    return style % 2 == 0 && style != None ? style - 1 : style;
}

void WheelFrameLightsScript::Update() {
    for (int wheel = 0; wheel < 2; ++wheel) {
        LightRing& ring = rings[wheel];
        if (ring.noUpdate) continue;
        // This comes before Apply, so a newly laid look stands for a frame before its routine
        // starts.
        if (!ring.animating && ring.current != None) {
            ring.animating = true;
            ring.CompleteFades();
            StartRoutine(&WheelFrameLightsScript::LightsAnimation, wheel, ring.current);
        }
        if (ring.next != None && ring.next != ring.current) Apply(wheel, ring.next);
        // Clearing current also ends a looping routine at its next test. The fades are completed
        // before the ring is darkened, so that no running tween brightens a bulb afterwards.
        if (ring.next == None && ring.current != None) {
            ring.current = None;
            ring.CompleteFades();
            ring.step = 0;
            ring.SetAll(0);
        }
    }
}

// Completes the old fades before laying the new look, which they would otherwise go on changing.
// Clearing animating is what lets the next Update start the routine.
void WheelFrameLightsScript::Apply(int wheel, int style) {
    LightRing& ring = rings[wheel];
    if (style == ring.current) return;
    ring.CompleteFades();
    ring.current = style;
    switch (Group(style)) {
    case Basic: ring.Lay(LightRing::Look::Alternate); break;
    case Random: ring.Lay(LightRing::Look::Scatter); break;
    case SlowTurnOff: ring.Lay(LightRing::Look::Lit); break;
    default: ring.Lay(LightRing::Look::Dark);
    }
    ring.step = 0;
    ring.animating = false;
}

// The wait for the default style counts from this call and not from the end of the pattern. The
// longest slow turn, SlowTurnOn, takes 0.25 + 1 + 0.25 = 1.5 s and so fits into the 2 s.
void WheelFrameLightsScript::SetLightsAnimationStyleById(int wheel, int id, bool nextDefaultStyle) {
    rings[wheel].next = id;
    if (nextDefaultStyle) Invoke(DELAY_AFTER_SLOW_TURN_ON_OFF, [this, wheel] { SetDefaultStyle(wheel); });
}

void WheelFrameLightsScript::SetDefaultStyle(int wheel) {
    if (rings[wheel].next != defaultStyle[wheel]) rings[wheel].next = defaultStyle[wheel];
}

Routine WheelFrameLightsScript::LightsAnimation(int wheel, int style) {
    // Plays the style's pass again and again until another style is asked for. The passes that happen once (a chase
    // round the ring, a slow turning off or on, each checked again after its waits) end by themselves.
    LightRing& ring = rings[wheel];
    const int n = int(ring.bulbs.size());
    const float delay = PassDelay(style), fade = FadeSeconds(style);
    const auto same = [&] { return Group(ring.current) == Group(style); };
    while (same()) {
        switch (Group(style)) {
        case Basic: ring.Alternate(fade); break;
        case Random: ring.Scatter(fade); break;
        case Circle:
            // A true result means that the lap goes on after the usual delay; false ends it.
            if (ring.Chase(fade)) break;
            co_await Seconds(DELAY_AFTER_CIRCLE);
            // Without this request the ring would rest on the finished chase, because animating is
            // still set.
            SetDefaultStyle(wheel);
            co_return;
        case SlowTurnOff:
            ring.SetAll(1);
            // The bulbs are lit at once, so both waits together are the time the ring stays full:
            // 0.5 + 0.25 s in the normal form.
            co_await Seconds(fade);
            co_await Seconds(delay);
            // Another style may have laid its look during the waits, and these fades would spoil
            // it.
            if (!same()) co_return;
            for (int i = 0; i < n; ++i) ring.Fade(i, fade);
            co_await Seconds(delay);
            co_return;
        case SlowTurnOn:
            ring.SetAll(0);
            co_await Seconds(delay);
            if (!same()) co_return;
            for (const Ref<Object>& bulb : ring.bulbs) TweenAlpha(*bulb, 1, fade).SetTag(ring.tag);
            // Twice the fade: one for the bulbs to reach full light and one to hold it.
            co_await Seconds(2 * fade);
            ring.SetAll(0);
            co_await Seconds(delay);
            co_return;
        case OneLightRandom: {
            // With no bulb at the marking alpha, bulb 0 counts as the lit one, so the first pick
            // falls on another. The exact comparison works because the pick is set to that same
            // constant. The delay is twice the fade, so the old bulb's fade is over before the
            // next search.
            int lit = 0;
            for (int i = 0; i < n; ++i)
                if (ring.bulbs[i]->Alpha() == ALPHA_ONE_LIGHT_RANDOM) {
                    lit = i;
                    break;
                }
            int pick = lit;
            while (n > 1 && pick == lit) pick = Random::Stream("prizes/looks").Range(0, n);
            for (int i = 0; i < n; ++i)
                i == pick ? void(ring.bulbs[i]->SetAlpha(ALPHA_ONE_LIGHT_RANDOM)) : ring.Fade(i, fade);
            break;
        }
        default: co_return;
        }
        co_await Seconds(delay);
    }
}

} // namespace Quorvel::Casino::Prizes
