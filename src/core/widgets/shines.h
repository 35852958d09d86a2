#pragma once

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

// Bars of light that slide across something, usually under a `Mask`. Their ends are local positions.
namespace Quorvel::Casino {

/// Slides its own object from start to end every few seconds.
class ObjectGlowScript : public Component {
public:
    Vec2 startPosition{0, 0};
    Vec2 endPosition{0, 0};
    float GLOW_DELAY = 3;
    float GLOW_DURATION = 0.5f;
    bool fadeEnabled = false;
    bool twoWayEnabled = false;
    bool moveY = false;
    /// No shine at the very start.
    bool btnPiggyBank = false;
    bool startDelayed = false;
    float GLOW_START_DELAY = 0;

protected:
    virtual bool IsHeld() const { return false; }

private:
    void Start() override;
    void OnEnable() override { Dim(); }
    void OnDisable() override { Dim(); }
    void Update() override;

    void Dim();
    Routine GlowAnimation();
    Routine Slide(Vec2 to);

    float counter = 0;
    bool animating = false;
};

/// The same, standing still during the roulette tutorial.
class ObjectGlowScriptRoulette : public ObjectGlowScript {
    bool IsHeld() const override;
};

/// Sweeps a reflection across an image, rests, and sweeps again.
class ReflectionScript : public Component {
public:
    WIRED(Object, reflectionImage);
    Vec2 reflectionStart{0, 0};
    Vec2 reflectionEnd{0, 0};
    bool fasterAnimation = false;
    bool longerDelay = false;

private:
    void OnEnable() override;
    void OnDisable() override;

    Routine ReflectionAnimation();

    Tween m_sweep;
};

/// Two bars that cross in turn, one to the right and one to the left, fading in and out.
class CrossPromoGlowScript : public Component {
public:
    WIRED(Object, glowTop);
    WIRED(Object, glowBottom);
    float posLeftX = 0;
    float posRightX = 0;
    float DURATION = 1;

private:
    void OnEnable() override;
    void OnDisable() override;

    void InitGlow();
    Routine GlowAnimation();
    Tween Cross(Object& bar, float toX);

    Tween m_crossing;
};

} // namespace Quorvel::Casino
