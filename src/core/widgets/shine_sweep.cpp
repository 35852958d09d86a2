#include "core/widgets/shine_sweep.h"

namespace Quorvel::Casino {

void ShineSweep::Awake() {
    if (!light) light = Owner();
}

void ShineSweep::OnEnable() {
    Reset();
    RestartRoutine(&ShineSweep::Sweeps);
}

void ShineSweep::OnDisable() {
    StopRoutine(&ShineSweep::Sweeps);
    Reset();
}

void ShineSweep::Reset() {
    m_slide.Kill();
    m_fade.Kill();
    if (!light) return;
    light->SetLocalPosition(from);
    if (fade) light->SetAlpha(0);
}

Routine ShineSweep::Sweeps() {
    co_await Seconds(firstWait);
    while (light) {
        if (!hold || !hold()) {
            co_await Slide(to);
            if (returnSweep) co_await Slide(from);
            if (light) light->SetLocalPosition(from);
        }
        co_await Seconds(rest);
    }
}

Routine ShineSweep::Slide(Vec2 end) {
    m_slide = TweenLocalMove(*light, end, duration).SetEase(ease);
    // Up to full brightness at the middle of the path and back to nothing at its end.
    if (fade) m_fade = TweenAlpha(light->SetAlpha(0), 1, duration / 2).SetLoops(2, LoopType::Yoyo);
    co_await Seconds(duration);
}

} // namespace Quorvel::Casino
