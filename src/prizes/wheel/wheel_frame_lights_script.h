#pragma once

#include "engine/scene/component.h"

#include <array>
#include <string>
#include <vector>

namespace Quorvel::Casino::Prizes {

/// The bulbs around one wheel, and the pattern that they play. A pattern only fades the lit overlays.
struct LightRing {
    /// The lit overlay of each bulb, in ring order.
    std::vector<Ref<Object>> bulbs;
    int next = 0;
    int current = 0;
    int step = 0;
    bool animating = false;
    bool noUpdate = true;
    std::string tag;

    /// How a pattern first lays the ring: all dark, every other bulb, a random half, or all lit.
    enum class Look { Dark, Alternate, Scatter, Lit };

    void SetAll(float alpha) const;
    void Fade(int bulb, float seconds) const;
    void CompleteFades() const;
    void Lay(Look look) const;

    // One pass of each pattern that both kinds of ring play; the bulbs that go dark fade over `fade` seconds.
    /// Every other bulb lit, the lit half swapping at each pass.
    void Alternate(float fade);
    /// A random half lit.
    void Scatter(float fade) const;
    /// The next bulb round the ring lit and the one before it fading. False once the lap is over.
    bool Chase(float fade);
};

/// The bulbs of both wheels, each ring with its own pattern and its own tween tag.
class WheelFrameLightsScript : public Component {
public:
    enum LightsAnimationStyle {
        None,
        Basic,
        Basic_Fast,
        Random,
        Random_Fast,
        Circle,
        Circle_Fast,
        SlowTurnOff,
        SlowTurnOff_Fast,
        SlowTurnOn,
        SlowTurnOn_Fast,
        OneLightRandom,
        OneLightRandom_Fast,
        Basic_Slow
    };
    static constexpr float DELAY_AFTER_CIRCLE = 0.25f;
    static constexpr float DELAY_AFTER_SLOW_TURN_ON_OFF = 2;
    static constexpr float ALPHA_ONE_LIGHT_RANDOM = 0.75f;
    static constexpr std::array<LightsAnimationStyle, 2> defaultStyle{OneLightRandom_Fast, Basic_Slow};

    /// 0 the lucky wheel's ("BASIC1"), 1 the royal one's ("PREMIUM1").
    std::array<LightRing, 2> rings;

    void SetNextStyle(int wheel, LightsAnimationStyle style) { rings[wheel].next = style; }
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

/// A single ring that plays one pattern for itself, resting between laps.
class WheelLightsScript : public Component {
public:
    enum LightsAnimationStyle {
        None,
        Basic,
        Basic_Fast,
        Random,
        Random_Fast,
        Circle,
        Circle_Fast,
        OneTime,
        OneTime_Fast
    };
    static constexpr float DELAY_BETWEEN_ANIMATIONS = 3;

    LightRing ring;

    void SetLightsAnimationStyle(LightsAnimationStyle style);
    void RequestStyle(LightsAnimationStyle style) { ring.next = style; }
    int CurrentStyle() const { return ring.current; }

private:
    void Awake() override;
    void Start() override { RequestStyle(Basic); }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Reset();
    Routine LightsAnimation(int style);
};

} // namespace Quorvel::Casino::Prizes
