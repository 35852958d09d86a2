#pragma once

#include <functional>

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace Quorvel::Casino {

/// A bar of light that slides across something now and then, usually under a `Mask`: the glint on a table card, the
/// gleam on a button that waits to be pressed. Each place sets the schedule; the motion is always the same.
///
///     first wait │ lead │ sweep (duration) │ return sweep? │ rest │ lead │ sweep │ ...
///
/// Between sweeps the light waits at `from`. Switched off and on, it starts again from the first wait. The named
/// shines (`ObjectGlowScript`, `ReflectionScript`, the table cards' and the Deal button's) are this one with their
/// own fields turned into a schedule.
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
    /// The light stays at `from` this long before each sweep sets off.
    float lead = 0;
    /// From the end of one sweep to the start of the next.
    float rest = 2.5f;
    /// One more sweep straight away, beside the schedule; the first wait still counts from the start.
    bool sweepAtOnce = false;
    /// Fades in over the first half of each sweep and out over the second, and is unseen between.
    bool fade = false;
    /// Slides back to `from` before resting.
    bool returnSweep = false;
    /// A sweep that falls due while this holds is left out; the rest after it is kept.
    std::function<bool()> hold;
    /// Instead, the schedule stands still while `hold` holds and goes on from where it stood; a sweep that is under
    /// way ends as it would.
    bool holdPauses = false;

protected:
    /// A named shine sets the schedule from its own fields here, then calls this.
    void Awake() override;

private:
    void OnEnable() override;
    void OnDisable() override;

    bool Held() const { return hold && hold(); }
    void Reset();
    Routine Sweeps();
    Routine Wait(float seconds);
    Routine Sweep();
    Routine Slide(Vec2 end);

    RoutineHandle m_atOnce;
    Tween m_slide;
    Tween m_fade;
};

/// What the glows share: their own object slides from `startPosition` towards `endPosition` along x (or y), a tenth
/// of a second after it is put at the start, and one sweep starts every period however long it takes.
class SlidingGlow : public ShineSweep {
public:
    /// Local positions.
    Vec2 startPosition{0, 0};
    Vec2 endPosition{0, 0};
    /// Seconds of one slide.
    float GLOW_DURATION = 0.5f;
    bool fadeEnabled = false;
    /// Slides back after sliding out.
    bool twoWayEnabled = false;
    /// Slides along y instead of x.
    bool moveY = false;

protected:
    /// Sets the schedule from the fields above; called from a subclass's `Awake`.
    void SetGlow(float period, float firstWait);
};

} // namespace Quorvel::Casino
