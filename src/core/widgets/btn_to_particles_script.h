#pragma once

#include "engine/animation/particles.h"

namespace Quorvel::Casino {

/// A button that dissolves into particles from one side to the other, and comes back at once.
class BtnToParticlesScript : public Component {
public:
    WIRED(Object, btn);
    /// Over the button; its width closes.
    WIRED(Object, mask);
    WIRED(Particles, partSystem);
    /// Carries the particles from `posA` to `posB`.
    WIRED(Object, pointer);
    WIRED(Object, posA);
    WIRED(Object, posB);
    float duration = 0.3f;

    /// Hides the button, or shows it if it is hidden. Ignored while it dissolves.
    void PressedBtn();

private:
    void Start() override { ShowBtn(); }

    void ShowBtn();
    Routine HideBtnCoroutine();

    bool animate = false;
};

} // namespace Quorvel::Casino
