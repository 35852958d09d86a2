#pragma once

#include "engine/scene/component.h"
#include "prizes/wheel/light_ring.h"

namespace Quorvel::Casino::Prizes {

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
