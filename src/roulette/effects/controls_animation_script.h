#pragma once

#include "engine/ui/visibility_watcher.h"
#include "roulette/effects/shine.h"

namespace Quorvel::Casino::Roulette {

/// Keeps the bottom bar alive: every four seconds a shine crosses the Spin button and the selector's pointer bobs.
/// Both begin outside a spin and then run on; the bar starts over whenever it comes into view or leaves it.
class ControlsAnimationScript : public Component {
public:
    /// On the Spin button and on the tutorial's copy of it.
    std::vector<Shine> reflectionsBtnSpin;
    WIRED(Object, chipSelectorIcon);
    /// The bar whose coming and going restarts the animations.
    WIRED(Object, bar);

    bool IsAnimating() const { return m_animate; }

private:
    void Start() override;
    void Update() override;

    void ResetAnimation();
    Routine ShineCoroutine();
    Routine BobCoroutine();

    Ref<VisibilityWatcher> m_watcher;
    float m_iconStartY = 0, m_iconEndY = 0;
    bool m_animate = false;
};

} // namespace Quorvel::Casino::Roulette
