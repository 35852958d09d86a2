/*
 * Runs an endless routine while the component is enabled, one bar's crossing after the other's.
 * The current crossing is kept in a field so that disabling can kill it along with the routine and
 * then put both bars back, transparent.
 */
#include "core/widgets/cross_promo_glow_script.h"

namespace Quorvel::Casino {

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
        // A crossing leaves its bar at the far side, so each round has to put both back first.
        InitGlow();
        co_await Cross(*glowTop, posRightX);
        co_await Cross(*glowBottom, posLeftX);
    }
}

Tween CrossPromoGlowScript::Cross(Object& bar, float toX) {
    const float half = DURATION / 2;
    return m_crossing = Sequence(*this)
                            .Append(TweenLocalMoveX(bar, toX, DURATION))
                            .Join(TweenAlpha(bar, 1, half))
                            .Insert(half, TweenAlpha(bar, 0, half));
}

} // namespace Quorvel::Casino
