/*
 * Moves bars of light by two schemes. ObjectGlowScript counts down in Update and starts a separate
 * GlowAnimation routine each time a shine is due. ReflectionScript and CrossPromoGlowScript
 * instead loop one routine from OnEnable to OnDisable, and keep the running tween in a member so
 * that OnDisable can kill it and put the bars back.
 */
#include "core/widgets/shines.h"

#include "core/services/the.h"
#include "engine/scene/time.h"

namespace Quorvel::Casino {

void ObjectGlowScript::Start() {
    Owner().SetLocalPosition(startPosition);
    // With a GLOW_DELAY of 3, a one-way glow falls due after 1.5 s and from then on every 3 s.
    counter = (twoWayEnabled ? 0 : GLOW_DELAY / 2) + (startDelayed ? std::max(GLOW_START_DELAY, 0.f) : 0);
}

void ObjectGlowScript::Dim() {
    if (fadeEnabled) Owner().SetAlpha(0);
}

void ObjectGlowScript::Update() {
    if (IsHeld()) return;
    const bool due = (counter -= Time::Delta()) <= 0;
    if (due) counter = GLOW_DELAY;
    // The first GlowAnimation sets `animating` and nothing here clears it, so the second condition
    // gives one extra shine at the start, and after that only the counter starts them.
    if (due || !(btnPiggyBank || animating || startDelayed)) StartRoutine(GlowAnimation());
}

Routine ObjectGlowScript::GlowAnimation() {
    animating = true;
    Dim();
    Owner().SetLocalPosition(startPosition);
    co_await Seconds(0.1f);
    co_await Slide(endPosition);
    if (!twoWayEnabled) co_return;
    co_await Seconds(GLOW_DURATION / 2);
    co_await Slide(startPosition);
}

Routine ObjectGlowScript::Slide(Vec2 to) {
    (moveY ? TweenLocalMoveY(Owner(), to.y, GLOW_DURATION) : TweenLocalMoveX(Owner(), to.x, GLOW_DURATION))
        .SetEase(Ease::Flash);
    if (!fadeEnabled) co_return;
    TweenAlpha(Owner(), 1, GLOW_DURATION / 2);
    co_await Seconds(GLOW_DURATION / 2);
    // Not awaited: the routine returns here while the move and this fade still have half of
    // GLOW_DURATION to run.
    TweenAlpha(Owner(), 0, GLOW_DURATION / 2);
}

bool ObjectGlowScriptRoulette::IsHeld() const {
    return The::RouletteData().tutorial;
}

void ReflectionScript::OnEnable() {
    reflectionImage->SetLocalPosition(reflectionStart).SetActive(true);
    StartRoutine(&ReflectionScript::ReflectionAnimation);
}

void ReflectionScript::OnDisable() {
    // The routine awaits the tween, so it is stopped first and cannot go on to its next step when
    // the tween is killed.
    StopRoutine(&ReflectionScript::ReflectionAnimation);
    m_sweep.Kill();
    if (reflectionImage) reflectionImage->SetLocalPosition(reflectionStart);
}

Routine ReflectionScript::ReflectionAnimation() {
    constexpr float DURATION_REFLECTION = 2, DURATION_REFLECTION_FASTER = 1;
    constexpr float DURATION_DELAY = 2, DURATION_DELAY_LONGER = 6;
    while (true) {
        m_sweep = TweenLocalMove(*reflectionImage, reflectionEnd,
                                 fasterAnimation ? DURATION_REFLECTION_FASTER : DURATION_REFLECTION);
        co_await m_sweep;
        reflectionImage->SetLocalPosition(reflectionStart);
        // With neither flag set a round takes 4 s, 2 s of sweep and 2 s of rest.
        co_await Seconds(longerDelay ? DURATION_DELAY_LONGER : DURATION_DELAY);
    }
}

void CrossPromoGlowScript::OnEnable() {
    StartRoutine(&CrossPromoGlowScript::GlowAnimation);
}

void CrossPromoGlowScript::OnDisable() {
    StopRoutine(&CrossPromoGlowScript::GlowAnimation);
    m_crossing.Kill();
    if (glowTop && glowBottom) InitGlow();
}

void CrossPromoGlowScript::InitGlow() {
    glowTop->SetAlpha(0).SetLocalX(posLeftX);
    glowBottom->SetAlpha(0).SetLocalX(posRightX);
}

Routine CrossPromoGlowScript::GlowAnimation() {
    while (true) {
        // Each bar ends its crossing at the far side, so both go back to their own sides, unseen,
        // before the next round.
        InitGlow();
        co_await Cross(*glowTop, posRightX);
        co_await Cross(*glowBottom, posLeftX);
    }
}

Tween CrossPromoGlowScript::Cross(Object& bar, float toX) {
    const float half = DURATION / 2;
    // At a DURATION of 1 the bar moves from 0 to 1 s, brightens until 0.5 s and dims from there to
    // the end.
    return m_crossing = Sequence(*this)
                            .Append(TweenLocalMoveX(bar, toX, DURATION))
                            .Join(TweenAlpha(bar, 1, half))
                            .Insert(half, TweenAlpha(bar, 0, half));
}

} // namespace Quorvel::Casino
