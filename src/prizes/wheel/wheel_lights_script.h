/*
 * Declares a self-starting ring component: Start requests the Basic pattern, and later requests
 * are taken up by Update.
 */
#pragma once

#include "engine/scene/component.h"
#include "prizes/wheel/light_ring.h"

namespace Quorvel::Casino::Prizes {

/// A single ring that plays one pattern for itself, resting between laps.
class WheelLightsScript : public Component, public LightStyles {
public:
    // The first value must be odd, because the routine tells fast kinds by even numbers.
    enum LightsAnimationStyle { OneTime = SHARED_STYLES, OneTime_Fast };
    // Seconds between the end of a chase or one-time pass and its request for None.
    static constexpr float DELAY_BETWEEN_ANIMATIONS = 3;

    LightRing ring;

    void SetLightsAnimationStyle(int style);
    void RequestStyle(int style) { ring.next = style; }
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
