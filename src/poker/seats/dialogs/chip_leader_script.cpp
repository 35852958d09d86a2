/*
 * Sends the band in from the left and the text in from the right, holds both in the middle, then
 * lets each leave on the side opposite to its entry. The object is switched off at the end.
 */
#include "poker/seats/dialogs/chip_leader_script.h"

#include "engine/tween/tween.h"

namespace Quorvel::Casino::Poker {

namespace {
constexpr float DURATION = 2;
constexpr float DURATION_SHOW = 0.2f;
constexpr float DURATION_HIDE = 0.2f;
constexpr float DELAY = 0.25f;
/// Off to the left, in view, off to the right.
constexpr std::array PLACES{-1500.f, 0.f, 1500.f};
} // namespace

void ChipLeaderScript::PlayAnimation() {
    Owner().SetActive(true);
    RestartRoutine(&ChipLeaderScript::PlayAnimationCoroutine);
}

Routine ChipLeaderScript::PlayAnimationCoroutine() {
    // A restarted run may find moves of the last one under way, which would pull against the new
    // positions.
    Tweens::Kill(*bg);
    Tweens::Kill(*info);
    bg->SetAnchoredX(PLACES[0]);
    info->SetAnchoredX(PLACES[2]);
    Owner().SetAlpha(1);
    TweenAnchoredMoveX(*bg, PLACES[1], DURATION_SHOW).SetEase(Ease::OutBack);
    co_await Seconds(DELAY);
    TweenAnchoredMoveX(*info, PLACES[1], DURATION_SHOW).SetEase(Ease::OutBack);
    // The text sets off at 0.25 s, arrives at 0.45 s and leaves at 2.45 s; the band follows at 2.7
    // s.
    co_await Seconds(DURATION_SHOW + DURATION);
    TweenAnchoredMoveX(*info, PLACES[0], DURATION_HIDE);
    co_await Seconds(DELAY);
    TweenAnchoredMoveX(*bg, PLACES[2], DURATION_HIDE);
    co_await Seconds(DURATION_HIDE);
    Owner().SetAlpha(0).SetActive(false);
}

} // namespace Quorvel::Casino::Poker
