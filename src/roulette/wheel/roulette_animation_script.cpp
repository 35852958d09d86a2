/*
 * Runs a spin on screen: `InitAllRouletteParameters` creates the `WheelSpin`, and `Update` steps
 * it, draws it, plays its sounds and reports its events to the game and the dialogs. `m_spin`
 * holds a value only while a spin lasts, and the calls that hurry or alter one do nothing without
 * it. All chance comes from the "roulette" random stream, so the number and order of draws decide
 * what a given seed yields.
 */
#include "roulette/wheel/roulette_animation_script.h"

#include "core/audio/sound.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/scene/object.h"
#include "roulette/betting_table.h"
#include "roulette/records.h"
#include "roulette/results/dialog_animation_script.h"
#include "roulette/roulette_controller.h"
#include "roulette/rules/statistics.h"

namespace Quorvel::Casino::Roulette {

void RouletteAnimationScript::Awake() {
    DrawRestingAngles();
    // Each spin starts from where the last one left the wheel: a resting wheel takes the new seed's angle too.
    Random::Reseeded().Connect(*this, [this] {
        if (!m_spin) DrawRestingAngles();
    });
}

/// A spin's only chance is its length, so from a fixed angle the first one could reach just a few numbers.
void RouletteAnimationScript::DrawRestingAngles() {
    // Both wheels draw, whichever is in use, so the stream advances equally for either kind of
    // table.
    rouletteEuropean->SetRotation(Random::Stream("roulette").Range(0.f, 360.f));
    rouletteAmerican->SetRotation(Random::Stream("roulette").Range(0.f, 360.f));
}

Object& RouletteAnimationScript::Wheel() const {
    return Record().americanRoulette ? *rouletteAmerican : *rouletteEuropean;
}

void RouletteAnimationScript::InitAllRouletteParameters() {
    RoulettePlayerData& record = Record();
    // Each spin turns the opposite way to the one before.
    m_clockwiseRotation = !m_clockwiseRotation;
    m_spin.emplace(WheelSpin::Setup{.american = record.americanRoulette,
                                    .clockwise = m_clockwiseRotation,
                                    .quickSpin = record.quickSpin,
                                    .redOnly = record.tutorial,
                                    .wheelDegrees = Wheel().Rotation(),
                                    .history = WheelStatistics::Of(record).History()},
                   Random::Stream("roulette"));
    // Puts the ball at its starting place at once, without waiting for the next `Update`.
    Show();
}

void RouletteAnimationScript::Update() {
    if (!m_spin) return;
    const WheelSpin::Events events = m_spin->Step(Time::Delta(), Random::Stream("roulette"));
    Show();
    PlaySounds(events.impact);

    // A copy, so the number is still there after `m_spin` is reset below. It may be empty until
    // the number is picked, and is read only upon an event that implies one.
    const std::optional<int> number = m_spin->WinningNumber();
    if (events.numberPicked) game->GameSetWinningNumber(*number);
    if (events.showNumber) dialogs->SetDialogWinningNumber(*number);
    if (!events.ended) return;
    // Cleared before the game is told, so whatever it calls here in turn finds no spin running.
    m_spin.reset();
    game->SetGameStateEvaluation();
    game->table->SetWinningPositions(*number);
}

void RouletteAnimationScript::Show() {
    Wheel().SetRotation(m_spin->WheelDegrees());
    rouletteCross->SetRotation(m_spin->WheelDegrees());
    // Kept without the scale, so that `SetWheelScale` can place the ball anew even when no spin is
    // running. A radius of 400 at a scale of 0.8 puts it 320 from the centre.
    m_ballAt = Direction(Degrees(m_spin->BallAngle()) + 90) * m_spin->BallRadius();
    ball->At(m_ballAt * wheelScale);
}

void RouletteAnimationScript::SetWheelScale(float scale) {
    wheelScale = scale;
    ball->SetScale(scale).At(m_ballAt * scale);
}

void RouletteAnimationScript::PlaySounds(BallDrop::Impact impact) {
    if (impact == BallDrop::Impact::Drop) Sound::Play(*this, "roulette/ball_drop");
    if (impact == BallDrop::Impact::Set) Sound::Play(*this, "roulette/ball_set");

    // Checked every frame, so turning sounds off in the middle of a spin silences the roll.
    if (!m_spin->IsBallRolling() || !The::Preferences().sounds) return soundBallRoll->Stop();
    // The pitch falls as the ball slows: a speed share of 1 gives 1, and 0.4 gives 0.7.
    soundBallRoll->SetPitch(0.5f + m_spin->BallSpeedShare() / 2);
    if (!soundBallRoll->IsPlaying()) Sound::Play(*soundBallRoll);
}

void RouletteAnimationScript::StopRouletteRotation() {
    // A second request during the short wait is dropped and doesn't start the wait again.
    if (!IsRunning(&RouletteAnimationScript::StopRouletteRotationCoroutine))
        StartRoutine(&RouletteAnimationScript::StopRouletteRotationCoroutine);
}

Routine RouletteAnimationScript::StopRouletteRotationCoroutine() {
    co_await Seconds(0.05f);
    if (m_spin) m_spin->Hurry();
}

void RouletteAnimationScript::SetQuickSpin(bool active) {
    // Going back to a normal spin also calls off a hurry that is still waiting.
    if (!active) StopRoutine(&RouletteAnimationScript::StopRouletteRotationCoroutine);
    if (m_spin) m_spin->SetQuickSpin(active);
}

void RouletteAnimationScript::SetDialogWinningNumberAnimationEnded() {
    if (m_spin) m_spin->EndShowing();
}

} // namespace Quorvel::Casino::Roulette
