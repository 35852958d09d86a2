#pragma once

#include "roulette/effects/shine.h"

namespace Quorvel::Casino {

/// Sweeps a shine again and again, from the start each time it is enabled.
class ReflectionScript : public Component {
public:
    Roulette::Shine reflection;
    bool fasterAnimation = false;
    bool longerDelay = false;

private:
    void OnEnable() override;
    void OnDisable() override;

    Routine ReflectionAnimation();
};

} // namespace Quorvel::Casino
