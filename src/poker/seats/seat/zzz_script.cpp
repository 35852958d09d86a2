/*
 * Animates the child objects in an endless routine that runs until it is stopped. Stopping leaves
 * their alpha where it was, so a new start first sets it to 0.
 */
#include "poker/seats/seat/zzz_script.h"

#include "engine/tween/tween.h"

namespace Quorvel::Casino::Poker {

namespace {
constexpr float DURATION_STEP = 0.2f;
constexpr float DELAY = 0.5f;
} // namespace

void ZzzScript::StartAnimation() {
    if (IsRunning(&ZzzScript::ZzzAnimationCoroutine)) return;
    for (Object* letter : Owner().Children()) letter->SetAlpha(0);
    StartRoutine(&ZzzScript::ZzzAnimationCoroutine);
}

Routine ZzzScript::ZzzAnimationCoroutine() {
    while (true) {
        for (Object* letter : Owner().Children()) {
            // Each letter takes 0.3 s but the next starts after 0.2 s, so they overlap.
            TweenAlpha(*letter, 1, DURATION_STEP * 1.5f);
            co_await Seconds(DURATION_STEP);
        }
        co_await Seconds(DELAY);
        for (Object* letter : Owner().Children()) TweenAlpha(*letter, 0, DURATION_STEP);
        co_await Seconds(DURATION_STEP);
    }
}

} // namespace Quorvel::Casino::Poker
