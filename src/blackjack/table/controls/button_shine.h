#pragma once

#include "core/widgets/shine_sweep.h"
#include "engine/scene/object.h"

namespace Quorvel::Casino::Blackjack {

/// A light that sweeps across a button now and then, while it can be pressed and is not held down. It rests just
/// past either side of the face, so it is seen only while it crosses.
class ButtonShineBlackjack : public ShineSweep {
public:
    WIRED(Object, shine);
    float initialDelay = 1;
    float delay = 3;
    float animationSpeed = 0.6f;

protected:
    void Awake() override;
};

} // namespace Quorvel::Casino::Blackjack
