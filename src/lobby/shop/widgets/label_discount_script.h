#pragma once

#include "engine/scene/object.h"

namespace Quorvel::Casino {

/// Rocks a sticker to and fro, by a fixed number of degrees each frame.
class LabelDiscountScript : public Component {
public:
    float MIN_ROTATION = 30;
    float MAX_ROTATION = 45;
    float ROTATION_STEP = 0.25f;

private:
    void Start() override { rotationZ = MIN_ROTATION; }
    void Update() override {
        if (direction != 0) {
            rotationZ = std::clamp(rotationZ + direction * ROTATION_STEP, MIN_ROTATION, MAX_ROTATION);
            Owner().SetRotation(rotationZ);
        }
        if (rotationZ == MIN_ROTATION) direction = 1;
        if (rotationZ == MAX_ROTATION) direction = -1;
    }

    float rotationZ = 0;
    float direction = 0;
};

} // namespace Quorvel::Casino
