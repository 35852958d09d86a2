/*
 * Slides a light between two points on a schedule that starts when the component is enabled and is
 * torn down when it is disabled. Sweeps is the loop: it awaits Wait for the pauses and Sweep for
 * the motion, and Sweep awaits Slide for each direction. SetGlow turns a glow's own fields into
 * that schedule, so it has to run before OnEnable starts the loop.
 */
#include "core/widgets/shine_sweep.h"

#include "engine/scene/time.h"

#include <algorithm>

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
    m_atOnce.Stop();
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
    if (sweepAtOnce) {
        if (holdPauses) co_await Until([this] { return !Held(); });
        // Runs on its own handle and is not awaited, so the first wait counts beside it; OnDisable
        // therefore has two routines to stop.
        if (!Held()) RestartRoutine(m_atOnce, Sweep());
    }
    co_await Wait(firstWait);
    while (light) {
        if (!Held()) co_await Sweep();
        co_await Wait(rest);
    }
}

Routine ShineSweep::Wait(float seconds) {
    if (!holdPauses) {
        co_await Seconds(seconds);
        co_return;
    }
    // Only frames that nothing holds count, and the wait ends in one of them.
    for (float left = seconds; left > 0 || Held();) {
        co_await NextFrame();
        if (!Held()) left -= Time::Delta();
    }
}

Routine ShineSweep::Sweep() {
    if (lead > 0) co_await Seconds(lead);
    if (!light) co_return;
    co_await Slide(to);
    if (returnSweep) co_await Slide(from);
    if (light) light->SetLocalPosition(from);
}

Routine ShineSweep::Slide(Vec2 end) {
    m_slide = TweenLocalMove(*light, end, duration).SetEase(ease);
    // Up to full brightness at the middle of the path and back to nothing at its end.
    if (fade) m_fade = TweenAlpha(light->SetAlpha(0), 1, duration / 2).SetLoops(2, LoopType::Yoyo);
    co_await Seconds(duration);
}

void SlidingGlow::SetGlow(float period, float firstWait) {
    light = Owner();
    from = startPosition;
    to = moveY ? Vec2{startPosition.x, endPosition.y} : Vec2{endPosition.x, startPosition.y};
    duration = GLOW_DURATION;
    ease = Ease::Flash;
    fade = fadeEnabled;
    returnSweep = twoWayEnabled;
    lead = 0.1f;
    this->firstWait = firstWait;
    // The period counts from start to start: 3 s with slides of 0.5 s leaves a rest of 2.4 s one
    // way or 1.9 s both ways. A period shorter than the sweep leaves none.
    rest = std::max(period - lead - duration * (returnSweep ? 2 : 1), 0.f);
}

} // namespace Quorvel::Casino
