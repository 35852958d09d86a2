/*
 * Declares the component that drives both wheels' rings, with index 0 or 1 choosing the ring
 * throughout. The setters leave a request in the ring, and Update carries it out on a later frame,
 * so callers may replace a request freely before then. The Basic and Premium variants just fix the
 * index, which gives callbacks a form without a wheel argument.
 */
#pragma once

#include "engine/scene/component.h"
#include "prizes/wheel/light_ring.h"

#include <array>
#include <string>
#include <vector>

namespace Quorvel::Casino::Prizes {

/// The bulbs of both wheels, each ring with its own pattern and its own tween tag.
class WheelFrameLightsScript : public Component, public LightStyles {
public:
    // The order matters: Group finds the normal form by subtracting one from an even number.
    // SlowTurnOff must therefore be odd, each fast form must follow its normal form, and
    // Basic_Slow stays outside the pairs.
    enum LightsAnimationStyle {
        SlowTurnOff = SHARED_STYLES,
        SlowTurnOff_Fast,
        SlowTurnOn,
        SlowTurnOn_Fast,
        OneLightRandom,
        OneLightRandom_Fast,
        Basic_Slow
    };
    static constexpr float DELAY_AFTER_CIRCLE = 0.25f;
    static constexpr float DELAY_AFTER_SLOW_TURN_ON_OFF = 2;
    // Doubles as the mark by which the next pass finds the lit bulb.
    static constexpr float ALPHA_ONE_LIGHT_RANDOM = 0.75f;
    static constexpr std::array<LightsAnimationStyle, 2> defaultStyle{OneLightRandom_Fast, Basic_Slow};

    /// 0 the lucky wheel's ("BASIC1"), 1 the royal one's ("PREMIUM1").
    std::array<LightRing, 2> rings;

    void SetNextStyle(int wheel, int style) { rings[wheel].next = style; }
    void SetLightsAnimationStyleByIdBasic(int id, bool nextDefaultStyle) {
        SetLightsAnimationStyleById(0, id, nextDefaultStyle);
    }
    void SetLightsAnimationStyleByIdPremium(int id, bool nextDefaultStyle) {
        SetLightsAnimationStyleById(1, id, nextDefaultStyle);
    }
    void SetLightsAnimationStyleById(int wheel, int id, bool nextDefaultStyle);
    void SetDefaultStyle(int wheel);
    void SetDefaultStyleBasic() { SetDefaultStyle(0); }
    void SetDefaultStylePremium() { SetDefaultStyle(1); }
    // Lags behind a request until Update has applied it.
    int CurrentStyle(int wheel) const { return rings[wheel].current; }

private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

    void Apply(int wheel, int style);
    Routine LightsAnimation(int wheel, int style);
    static int Group(int style);
};

} // namespace Quorvel::Casino::Prizes
