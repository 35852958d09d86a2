/*
 * Loops a hand from one point to another, shrinking it for the move and fading it at either end,
 * until stopped. `on` is both the loop's condition and the guard that makes a repeated start or
 * stop do nothing.
 */
#include "blackjack/table/tutorial_hand.h"

#include "engine/tween/tween.h"

#include <utility>

namespace Quorvel::Casino::Blackjack {

void TutorialHandBlackjack::StartAnimation(Vec2 start, Vec2 end) {
    if (std::exchange(on, true)) return;
    RestartRoutine(&TutorialHandBlackjack::LoopCoroutine, start, end);
}

void TutorialHandBlackjack::Stop() {
    if (!std::exchange(on, false)) return;
    StopRoutine(&TutorialHandBlackjack::LoopCoroutine);
    // The pending tweens go first, so that none works against the reset scale and the fade-out.
    Tweens::Kill(Owner());
    Owner().SetScale(1);
    TweenAlpha(Owner(), 0, 0.2f);
}

Routine TutorialHandBlackjack::LoopCoroutine(Vec2 start, Vec2 end) {
    while (on) {
        Owner().At(start + Vec2{40, -60}).SetScale(1);
        co_await TweenAlpha(Owner(), 1, 0.2f);
        co_await TweenScale(Owner(), 0.85f, 0.2f);
        co_await TweenAnchoredMove(Owner(), end + Vec2{40, -60}, 0.8f).SetEase(Ease::InOutSine);
        TweenScale(Owner(), 1, 0.2f);
        co_await TweenAlpha(Owner(), 0, 0.3f);
        co_await Seconds(0.2f);
    }
}

} // namespace Quorvel::Casino::Blackjack
