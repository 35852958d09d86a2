/*
 * Drives both glints from one counter in milliseconds. Above zero it is a pause that Update counts
 * down; reaching zero begins a sweep, and from the next frame Turn runs until it calls Rest, which
 * fills the counter again. An endless glint starts at zero and never rests, so it just turns.
 */
#include "core/widgets/glint.h"

#include "engine/scene/time.h"

namespace Quorvel::Casino {

void Glint::Start() {
    counter = endless ? 0 : float(START_DELAY);
    Prepare();
}

void Glint::Update() {
    if (counter <= 0)
        Turn();
    else if ((counter -= Time::Delta() * 1000) <= 0)
        BeginSweep();
}

void GlowController::Prepare() {
    objGlow->SetActive(endless);
    if (!endless) content->SetColor(WHITE.WithAlpha(0));
}

void GlowController::BeginSweep() {
    content->SetColor(WHITE.WithAlpha(0));
    opacityRaise = true;
    objGlow->SetRotation(0).SetActive(true);
}

void GlowController::Turn() {
    objGlow->Rotate(DegreesPerFrame());
    if (endless) return;

    // A speed of 150 gives 3.5 * 0.015 = 0.0525 a frame, so a full fade takes about 20 frames.
    const float step = 3.5f * std::max(speed / 10000, 0.001f);
    const Vec2 offset = content->Owner().WorldPosition() - center->WorldPosition();
    if (opacityRaise) {
        if (offset.y <= 0) content->SetAlpha(content->Alpha() + step);
        opacityRaise = !(offset.y < 0 && offset.x < 0);
    } else if (offset.y >= 0) {
        content->SetAlpha(content->Alpha() - step);
    }
    // The turn is clockwise and the fade-in ends on the lower left, so being right of the centre
    // now means having come over the top.
    if (!opacityRaise && offset.x > 0) {
        objGlow->SetActive(false);
        Rest();
    }
}

void GlowScript::Prepare() {
    objNoMask->SetActive(endless);
    objMaskLeft->SetActive(false);
    objMaskRight->SetActive(!endless);
}

void GlowScript::BeginSweep() {
    SetAngle(185);
    objMaskRight->SetActive(true);
}

void GlowScript::Turn() {
    SetAngle(glowNoMask->Rotation() + DegreesPerFrame());
    if (endless) return;

    const float angle = glowNoMask->Rotation();
    // At a speed of 150 the angle falls by 3 a frame: from 185 to 89, where the bare copy takes
    // over, on through zero to 269 for the left mask, and round to 89 again for the end.
    if (objMaskRight->IsActiveSelf() && angle < 90) {
        objMaskRight->SetActive(false);
        objNoMask->SetActive(true);
    } else if (objNoMask->IsActiveSelf() && angle > 200 && angle < 270) {
        objNoMask->SetActive(false);
        objMaskLeft->SetActive(true);
    } else if (objMaskLeft->IsActiveSelf() && angle < 90) {
        objMaskLeft->SetActive(false);
        Rest();
    }
}

void GlowScript::SetAngle(float degrees) {
    glowNoMask->SetRotation(degrees);
    glowMaskLeft->SetRotation(degrees);
    glowMaskRight->SetRotation(degrees);
}

} // namespace Quorvel::Casino
