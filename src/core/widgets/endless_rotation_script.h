#pragma once

#include "engine/scene/object.h"

namespace Quorvel::Casino {

/// Turns its object by a tenth of `rotationSpeed` degrees each frame, counter-clockwise.
class EndlessRotationScript : public Component {
public:
    explicit EndlessRotationScript(float speed = 10) : rotationSpeed(speed) {}

    void SetRotationSpeed(float speed) { rotationSpeed = speed; }

private:
    void Update() override { Owner().Rotate(0.1f * rotationSpeed); }

    float rotationSpeed;
};

using EndlessRotationScriptRoulette = EndlessRotationScript;

} // namespace Quorvel::Casino
