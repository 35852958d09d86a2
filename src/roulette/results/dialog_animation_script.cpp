/*
 * Stages a winning number: it pops up over the wheel, flies to the badge's place and hands over to
 * the badge, which can then be punched and shrunk away. Pop-up and flight are timed by fixed waits
 * that run beside their tweens. The layout callback reads m_numberAt to know which position the
 * number must keep, while the win or lose announcement runs on a routine of its own.
 */
#include "roulette/results/dialog_animation_script.h"

#include "core/audio/sound.h"
#include "engine/animation/particles.h"
#include "engine/scene/screen.h"
#include "engine/tween/tween.h"
#include "roulette/betting_table.h"
#include "roulette/results/last_numbers_script.h"
#include "roulette/results/number_disc.h"
#include "roulette/roulette_controller.h"
#include "roulette/view.h"
#include "roulette/wheel/roulette_animation_script.h"

namespace Quorvel::Casino::Roulette {

namespace {

// Counts from the start of the pop-up: with the default durationOpen of 0.5 the number stands at
// full size for 0.25 s before the strip is told.
constexpr float DURATION_WINNING_NUMBER = 0.75f;
constexpr float DURATION_FLIGHT = View::MAIN_DURATION_2 - 0.1f;
constexpr float DURATION_DIALOG = 3;
constexpr float SCALE_AFTER_FLIGHT = 0.1f;
constexpr float SCALE_WINNING_NUMBER_1 = 0.75f;
constexpr float SCALE_WINNING_NUMBER_2 = 0.5f;
constexpr float DURATION_BADGE_GROWTH = 0.175f;

} // namespace

DialogAnimationScript::DialogAnimationScript() {
    Receive("SetDialogWin", &DialogAnimationScript::SetDialogWin);
    Receive("SetDialogLose", &DialogAnimationScript::SetDialogLose);
}

void DialogAnimationScript::Awake() {
    shadow->SetActive(false);
    dialogWinningNumber->Owner().SetActive(false);
    statisticsWinningNumber->Owner().SetActive(false);
    Screen::LayOut(*this, &DialogAnimationScript::FollowShape);
}

void DialogAnimationScript::FollowShape() {
    Object& dialog = dialogWinningNumber->Owner();
    if (m_numberAt == NumberAt::Wheel) dialog.SetWorldPosition(rouletteCenter->WorldPosition());
    if (m_numberAt == NumberAt::Flight) PlaceFlight();
}

// The start is turned back into world space on each call and the badge's position is read afresh,
// so a layout change in mid-flight shifts the path instead of leaving it aimed at an old spot. A
// share of 0 gives the start, 0.5 the point halfway and 1 the badge.
void DialogAnimationScript::PlaceFlight() {
    Object& dialog = dialogWinningNumber->Owner();
    const Vec2 from = dialog.Parent()->ToWorld(m_flightFrom);
    dialog.SetWorldPosition(Lerp(from, statisticsWinningNumber->Owner().WorldPosition(), m_flightShare));
}

void DialogAnimationScript::SetDialogWinningNumber(int number) {
    dialogWinningNumber->SetNumber(number);
    statisticsWinningNumber->SetNumber(number);
    statisticsWinningNumber->Owner().SetActive(false);
    RestartRoutine(&DialogAnimationScript::WinningNumberCoroutine, number);
}

Routine DialogAnimationScript::WinningNumberCoroutine(int number) {
    Object& dialog = dialogWinningNumber->Owner();
    dialog.SetWorldPosition(rouletteCenter->WorldPosition()).SetScale(0).SetAlpha(1).SetActive(true);
    m_numberAt = NumberAt::Wheel;
    TweenScale(dialog, 1, durationOpen).SetEase(easeOpen);
    particlesWinningNumber->Owner().SetActive(true);
    particlesWinningNumber->Play();
    Sound::Play(*this, "roulette/number_pop");
    Invoke(durationOpen / 4, [this] { Sound::Play(*this, "roulette/number_chime"); });
    co_await Seconds(DURATION_WINNING_NUMBER);

    // The strip runs its own routine and is not awaited, so its opening 0.4 s wait overlaps the
    // take-off 0.1 s later.
    lastNumbers->AddLastNumber(number);
    co_await Seconds(0.1f);
    co_await FlyToBadgeCoroutine();
}

Routine DialogAnimationScript::FlyToBadgeCoroutine() {
    Object& dialog = dialogWinningNumber->Owner();
    Object& badge = statisticsWinningNumber->Owner();
    particlesWinningNumber->Owner().SetActive(false);
    Sound::Play(*this, "roulette/number_flight");
    m_numberAt = NumberAt::Flight;
    m_flightFrom = dialog.LocalPosition();
    m_flightShare = 0;
    TweenValue(dialog, 0, 1, DURATION_FLIGHT, [this](float share) {
        m_flightShare = share;
        PlaceFlight();
    }).SetEase(Ease::OutExpo);
    TweenScale(dialog, SCALE_AFTER_FLIGHT, DURATION_FLIGHT).SetEase(Ease::OutExpo);
    // The wheel is told at take-off, before the wait below, not when the number lands.
    game->wheel->SetDialogWinningNumberAnimationEnded();
    co_await Seconds(DURATION_FLIGHT);

    // The badge takes over where the number has landed; the number is gone from sight before it is put away.
    m_numberAt = NumberAt::Nowhere;
    dialog.SetAlpha(0);
    badge.SetScale(SCALE_WINNING_NUMBER_2).SetActive(true);
    co_await Seconds(0.01f);
    Sound::Play(*this, "roulette/number_arrive");
    TweenScale(badge, SCALE_WINNING_NUMBER_1, DURATION_BADGE_GROWTH).SetEase(Ease::OutBack);
    co_await Seconds(DURATION_BADGE_GROWTH);
    dialog.SetActive(false);
}

void DialogAnimationScript::PunchStatisticsWinningNumberItem() {
    Object& badge = statisticsWinningNumber->Owner();
    Sound::Play(*this, "roulette/number_punch");
    // A growth still running is finished first, so that the punch starts from the badge's full
    // scale and not from one in between.
    Tweens::Complete(badge);
    TweenPunchScale(badge, Vec2(SCALE_PUNCH_WINNING_NUMBER), DURATION_WINNING_NUMBER_PUNCH, 0, 0);
}

void DialogAnimationScript::MinimizeStatisticsWinningNumberItem() {
    StartRoutine(MinimizeCoroutine());
}

Routine DialogAnimationScript::MinimizeCoroutine() {
    Object& badge = statisticsWinningNumber->Owner();
    co_await TweenScale(badge, SCALE_WINNING_NUMBER_2, DURATION_WINNING_NUMBER_END_2);
    badge.SetActive(false);
}

void DialogAnimationScript::SetDialogWin() {
    StartRoutine(ResultCoroutine(true));
}

void DialogAnimationScript::SetDialogLose() {
    StartRoutine(ResultCoroutine(false));
}

// Takes 5 s in all: 2 s of waiting, then 3 s of announcement. A loss shows no shade and hides the
// layout instead; the lost chips leave at the end either way.
Routine DialogAnimationScript::ResultCoroutine(bool won) {
    co_await Seconds(2);
    shadow->SetActive(won);
    if (!won) game->HideLayout();
    Sound::Play(*this, won ? "ui/win" : "ui/lose");
    Sound::Play(*this, "ui/open");
    co_await Seconds(DURATION_DIALOG);
    shadow->SetActive(false);
    game->table->MoveLostChips();
    Sound::Play(*this, "ui/close");
}

} // namespace Quorvel::Casino::Roulette
