/*
 * Moves an object's alpha, scale or height a little in each Update, or punches its scale from a
 * routine that waits in between. The swinging effects clamp to a bound and turn round when they
 * stand on it. They keep their own running value and write it over the object's, while the hop
 * adds only its change since the last frame.
 */
#include "core/widgets/pulses.h"

#include "engine/scene/time.h"
#include "engine/tween/tween.h"

#include <glm/common.hpp>

namespace Quorvel::Casino {

void EndlessFadeScript::ResetAnimation() {
    raising = false;
    Owner().SetAlpha(currentAlpha = defaultAlpha);
}

void EndlessFadeScript::Update() {
    const float step = (maxAlpha - minAlpha) / float(steps);
    currentAlpha = raising ? std::min(maxAlpha, currentAlpha + step) : std::max(minAlpha, currentAlpha - step);
    // The clamp above yields the bound itself, so the exact comparison is sure to hit.
    if (currentAlpha == (raising ? maxAlpha : minAlpha)) raising = !raising;
    Owner().SetAlpha(currentAlpha);
}

void EndlessWarpScript::Update() {
    const Vec2 low{minScaleX, minScaleY}, high{maxScaleX, maxScaleY};
    const Vec2 step = (high - low) / float(scaleSteps);
    m_scale = raising ? glm::min(high, m_scale + step) : glm::max(low, m_scale - step);
    if (m_scale.x == (raising ? maxScaleX : minScaleX)) raising = !raising;
    Owner().SetScale(m_scale);
}

void GlowAnimation::Measure() {
    const Vec2 size = (m_imageInChild && Owner().ChildCount() > 0 ? Owner().Child(0) : Owner()).Size();
    m_scaleMin = {SCALE_MIN, SCALE_MIN};
    m_scaleStep = {SCALE_STEP, SCALE_STEP};
    if (size.x != size.y) {
        const int shorter = size.x < size.y ? 0 : 1;
        const float steps = std::max(1.f, std::trunc((SCALE_MAX - SCALE_MIN) / SCALE_STEP));
        // For a 200 by 100 frame with the default scales, the y minimum is 0.9 - 0.5 * (0.9 -
        // 0.45) = 0.675 and the y step 0.325 / 100 = 0.00325, so both axes reach the maximum
        // together.
        m_scaleMin[shorter] -= 0.5f * (SCALE_MIN - SCALE_MIN * size[shorter] / size[1 - shorter]);
        m_scaleStep[shorter] = (SCALE_MAX - m_scaleMin[shorter]) / steps;
    }
    m_scale = m_scaleMin;
}

void GlowAnimation::Update() {
    if (m_scaleMin.x == 0 || m_scaleMin.y == 0) Measure();
    const Vec2 high{SCALE_MAX, SCALE_MAX};
    m_scale =
        m_growing ? glm::min(high, m_scale + m_scaleStep * SPEED) : glm::max(m_scaleMin, m_scale - m_scaleStep * SPEED);
    if (m_scale == (m_growing ? high : m_scaleMin)) m_growing = !m_growing;
    Owner().SetScale(m_scale);
}

void ScaleAnimationScript::InitScaleAnimation() {
    StopRoutine(&ScaleAnimationScript::ScaleAnimation);
    Owner().SetScale(SCALE_DEFAULT);
    // OnDisable comes here too; a component that is not active and enabled gets the reset but no
    // new routine.
    if (IsActiveAndEnabled()) StartRoutine(&ScaleAnimationScript::ScaleAnimation);
}

Routine ScaleAnimationScript::ScaleAnimation() {
    while (true) {
        co_await Seconds(DURATION_DELAY);
        for (int warp = 0; warp < WARPS_COUNT; ++warp)
            co_await TweenPunchScale(Owner(), Vec2(SCALE_MAX - SCALE_DEFAULT), DURATION_WARP, 0, 0);
    }
}

// The lift is added to wherever the object is, so it neither drifts nor minds being moved meanwhile.
void ArrowAnimation::Update() {
    if ((m_delay -= Time::Delta()) <= 0) m_delay = DURATION;
    // This runs from 1 down to 0, and the parabola below is 0 at both ends and 1 at 0.5, so the
    // hop peaks at exactly JUMP_POWER.
    const float u = m_delay / DURATION;
    const float lift = JUMP_POWER * 4 * u * (1 - u);
    Owner().SetAnchoredY(Owner().AnchoredPosition().y + lift - m_lift);
    m_lift = lift;
}

} // namespace Quorvel::Casino
