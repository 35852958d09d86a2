#include "roulette/effects/glow_select_table_btns_script.h"

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace Quorvel::Casino::Roulette {

void GlowSelectTableBtnsScript::OnEnable() {
    Tweens::Kill(Owner().SetLocalPosition(startPosition).SetAlpha(fadeEnabled ? 0 : 1));
    RestartRoutine(&GlowSelectTableBtnsScript::GlowCoroutine);
}

Routine GlowSelectTableBtnsScript::GlowCoroutine() {
    co_await Seconds((twoWayEnabled ? 0 : glowDelay / 2) + startDelay + 0.1f);
    for (;;) {
        Owner().SetLocalPosition(startPosition);
        Sweep(endPosition);
        co_await Seconds(glowDuration);
        if (twoWayEnabled) Sweep(startPosition);
        co_await Seconds(glowDelay - glowDuration);
    }
}

void GlowSelectTableBtnsScript::Sweep(Vec2 to) {
    TweenLocalMove(Owner(), to, glowDuration).SetEase(Ease::Flash);
    if (fadeEnabled) TweenAlpha(Owner().SetAlpha(0), 1, glowDuration / 2).SetLoops(2, LoopType::Yoyo);
}

} // namespace Quorvel::Casino::Roulette
