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
    step = 1 - step;
    for (int i = 0; i < int(bulbs.size()); ++i) (i % 2 == step) ? Fade(i, fade) : void(bulbs[i]->SetAlpha(1));
}

void LightRing::Scatter(float fade) const {
    for (int i = 0; i < int(bulbs.size()); ++i)
        Random::Stream("prizes/looks").Range(0, 2) ? void(bulbs[i]->SetAlpha(1)) : Fade(i, fade);
}

bool LightRing::Chase(float fade) {
    const int n = int(bulbs.size());
    if (step > n) return false;
    if (step < n) bulbs[step]->SetAlpha(1);
    if (step >= 1) Fade(step - 1, fade);
    ++step;
    return true;
}

// The frame of both wheels

void WheelFrameLightsScript::Awake() {
    for (int wheel = 0; wheel < 2; ++wheel)
        rings[wheel].tag = fmt::format("{}1/{}", wheel == 0 ? "BASIC" : "PREMIUM", fmt::ptr(this));
}

void WheelFrameLightsScript::Start() {
    for (LightRing& ring : rings) ring.noUpdate = false;
}

void WheelFrameLightsScript::OnEnable() {
    for (LightRing& ring : rings) {
        if (ring.current == None) continue;
        ring.next = ring.current = None;
        ring.step = 0;
        ring.SetAll(0);
    }
}

int WheelFrameLightsScript::Group(int style) {
    if (style == Basic || style == Basic_Fast || style == Basic_Slow) return Basic;
    return style % 2 == 0 && style != None ? style - 1 : style;
}

void WheelFrameLightsScript::Update() {
    for (int wheel = 0; wheel < 2; ++wheel) {
        LightRing& ring = rings[wheel];
        if (ring.noUpdate) continue;
        if (!ring.animating && ring.current != None) {
            ring.animating = true;
            ring.CompleteFades();
            StartRoutine(&WheelFrameLightsScript::LightsAnimation, wheel, ring.current);
        }
        if (ring.next != None && ring.next != ring.current) Apply(wheel, ring.next);
        if (ring.next == None && ring.current != None) {
            ring.current = None;
            ring.CompleteFades();
            ring.step = 0;
            ring.SetAll(0);
        }
    }
}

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

void WheelFrameLightsScript::SetLightsAnimationStyleById(int wheel, int id, bool nextDefaultStyle) {
    rings[wheel].next = id;
    if (nextDefaultStyle) Invoke(DELAY_AFTER_SLOW_TURN_ON_OFF, [this, wheel] { SetDefaultStyle(wheel); });
}

void WheelFrameLightsScript::SetDefaultStyle(int wheel) {
    if (rings[wheel].next != defaultStyle[wheel]) rings[wheel].next = defaultStyle[wheel];
}

Routine WheelFrameLightsScript::LightsAnimation(int wheel, int style) {
    LightRing& ring = rings[wheel];
    const int n = int(ring.bulbs.size());
    const float delay = PassDelay(style), fade = FadeSeconds(style);
    const auto same = [&] { return Group(ring.current) == Group(style); };
    while (same()) {
        switch (Group(style)) {
        case Basic: ring.Alternate(fade); break;
        case Random: ring.Scatter(fade); break;
        case Circle:
            if (ring.Chase(fade)) break;
            co_await Seconds(DELAY_AFTER_CIRCLE);
            SetDefaultStyle(wheel);
            co_return;
        case SlowTurnOff:
            ring.SetAll(1);
            co_await Seconds(fade);
            co_await Seconds(delay);
            if (!same()) co_return;
            for (int i = 0; i < n; ++i) ring.Fade(i, fade);
            co_await Seconds(delay);
            co_return;
        case SlowTurnOn:
            ring.SetAll(0);
            co_await Seconds(delay);
            if (!same()) co_return;
            for (const Ref<Object>& bulb : ring.bulbs) TweenAlpha(*bulb, 1, fade).SetTag(ring.tag);
            co_await Seconds(2 * fade);
            ring.SetAll(0);
            co_await Seconds(delay);
            co_return;
        case OneLightRandom: {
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

// A ring of its own

void WheelLightsScript::Awake() {
    ring.tag = fmt::format("LIGHTS/{}", fmt::ptr(this));
}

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

void WheelLightsScript::SetLightsAnimationStyle(LightsAnimationStyle style) {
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
        SetLightsAnimationStyle(LightsAnimationStyle(ring.next));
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
    const int n = int(ring.bulbs.size());
    const bool fast = style % 2 == 0;
    const float delay = style >= Circle && style <= Circle_Fast ? (fast ? 0.025f : 0.05f) : (fast ? 0.125f : 0.25f);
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
                RequestStyle(None);
                co_return;
            }
        } else {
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
