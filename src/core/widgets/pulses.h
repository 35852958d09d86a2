#pragma once

#include "engine/scene/object.h"

// Idle effects that keep their own object breathing. Those that count steps move by one each frame.
namespace Quorvel::Casino {

/// Swings the object's alpha between two bounds, falling first.
class EndlessFadeScript : public Component {
public:
    EndlessFadeScript() { Receive("ResetAnimation", &EndlessFadeScript::ResetAnimation); }

    float minAlpha = 0.5f;
    float maxAlpha = 1;
    float defaultAlpha = 1;
    int steps = 100;

    void ResetAnimation();

private:
    void Start() override { currentAlpha = defaultAlpha; }
    void Update() override;

    float currentAlpha = 1;
    bool raising = false;
};

/// Swings the object's scale between two bounds, shrinking first. It turns when x reaches a bound.
class EndlessWarpScript : public Component {
public:
    float minScaleX = 0.5f;
    float minScaleY = 0.5f;
    float maxScaleX = 1;
    float maxScaleY = 1;
    float defaultScale = 1;
    int scaleSteps = 30;

private:
    void Start() override { m_scale = {defaultScale, defaultScale}; }
    void Update() override;

    Vec2 m_scale{1, 1};
    bool raising = false;
};

using EndlessWarpScriptRoulette = EndlessWarpScript;

/// Pulses a glowing frame. The shorter side of an oblong one travels further, so that the glow looks even.
class GlowAnimation : public Component {
public:
    float SPEED = 2.5f;
    float SCALE_MIN = 0.9f;
    float SCALE_MAX = 1;
    float SCALE_STEP = 0.001f;
    /// Measures the first child, if there is one, instead of the object.
    bool m_imageInChild = true;

private:
    void Update() override;
    void Measure();

    Vec2 m_scaleMin{0, 0};
    Vec2 m_scaleStep{0, 0};
    Vec2 m_scale{1, 1};
    bool m_growing = true;
};

/// Punches the object's scale a few times, every few seconds.
class ScaleAnimationScript : public Component {
public:
    int WARPS_COUNT = 2;
    float DURATION_WARP = 0.5f;
    float DURATION_DELAY = 5;
    float SCALE_DEFAULT = 1;
    float SCALE_MAX = 1.1f;

    /// Back to rest and to the beginning of the wait.
    void InitScaleAnimation();

private:
    void OnEnable() override { InitScaleAnimation(); }
    void OnDisable() override { InitScaleAnimation(); }

    Routine ScaleAnimation();
};

/// Makes the object hop on the spot.
class ArrowAnimation : public Component {
public:
    float DURATION = 0.75f;
    float JUMP_POWER = 50;

private:
    void Update() override;

    float m_delay = 0;
    float m_lift = 0;
};

/// The hand of a countdown's clock icon.
class ClockAnimation : public Component {
public:
    /// A quarter turn clockwise; call it whenever the seconds change.
    void NextStep() {
        m_pointer = (m_pointer + 1) % 4;
        Owner().SetRotation(-90.f * float(m_pointer));
    }

private:
    int m_pointer = 0;
};

} // namespace Quorvel::Casino
