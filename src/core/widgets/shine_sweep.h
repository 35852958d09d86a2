#pragma once

#include <functional>

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace Quorvel::Casino {

/// A bar of light that slides across something now and then, usually under a `Mask`: the glint on a table card, the
/// gleam on a button that waits to be pressed. Each place sets the schedule; the motion is always the same.
///
///     first wait │ sweep (duration) │ return sweep? │ rest │ sweep │ ...
///
/// Between sweeps the light waits at `from`. Switched off and on, it starts again from the first wait.
class ShineSweep : public Component {
public:
    /// What slides: its own object unless the scene sets another.
    Ref<Object> light;
    /// The ends, as local positions of the light.
    Vec2 from{0, 0};
    Vec2 to{0, 0};
    float duration = 0.5f;
    Ease ease = Ease::Flash;
    float firstWait = 0;
    /// From the end of one sweep to the start of the next.
    float rest = 2.5f;
    /// Fades in over the first half of each sweep and out over the second, and is unseen between.
    bool fade = false;
    /// Slides back to `from` before resting.
    bool returnSweep = false;
    /// A sweep that falls due while this holds is left out; the rest after it is kept.
    std::function<bool()> hold;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Reset();
    Routine Sweeps();
    Routine Slide(Vec2 end);

    Tween m_slide;
    Tween m_fade;
};

} // namespace Quorvel::Casino
