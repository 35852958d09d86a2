#pragma once

#include "engine/ui/image.h"

// Glints that circle a button clockwise, all the time or once every few seconds.
namespace Quorvel::Casino {

/// What the two kinds of glint share: the pause between sweeps and the turn for each frame.
class Glint : public Component {
public:
    bool endless = false;
    float speed = 150;
    int START_DELAY = 500; // Milliseconds.
    int DELAY = 5000;

protected:
    float DegreesPerFrame() const { return -speed / 50; }
    void Rest() { counter = float(DELAY); }

private:
    virtual void Prepare() = 0;
    virtual void BeginSweep() = 0;
    virtual void Turn() = 0;

    void Start() override;
    void Update() override;

    float counter = 0;
};

/// A glint that fades in below the centre and out again above it.
class GlowController : public Glint {
public:
    WIRED(Object, objGlow); // Turns.
    WIRED(Image, content);  // Off its centre; fades.
    WIRED(Object, center);

private:
    void Prepare() override;
    void BeginSweep() override;
    void Turn() override;

    bool opacityRaise = true;
};

/// A glint that comes out from under a mask on the right and goes under one on the left. Each of the three
/// containers holds a copy of it.
class GlowScript : public Glint {
public:
    WIRED(Object, objNoMask);
    WIRED(Object, objMaskLeft);
    WIRED(Object, objMaskRight);
    WIRED(Object, glowNoMask);
    WIRED(Object, glowMaskLeft);
    WIRED(Object, glowMaskRight);

private:
    void Prepare() override;
    void BeginSweep() override;
    void Turn() override;
    void SetAngle(float degrees);
};

} // namespace Quorvel::Casino
