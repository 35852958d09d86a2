#pragma once

#include "core/widgets/shine_sweep.h"
#include "engine/scene/wired.h"

namespace Quorvel::Casino {

/// Sweeps a reflection across an image, rests, and sweeps again; enabled again, it starts from the beginning.
class ReflectionScript : public ShineSweep {
public:
    WIRED(Object, reflectionImage);
    Vec2 reflectionStart{0, 0};
    Vec2 reflectionEnd{0, 0};
    bool fasterAnimation = false;
    bool longerDelay = false;

    static constexpr float DURATION_REFLECTION = 2, DURATION_REFLECTION_FASTER = 1;
    static constexpr float DURATION_DELAY = 2, DURATION_DELAY_LONGER = 6;

protected:
    void Awake() override;
};

} // namespace Quorvel::Casino
