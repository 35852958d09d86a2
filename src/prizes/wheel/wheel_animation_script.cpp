/*
 * Carries a prize wheel's turn from the draw to the win dialog. The segment is drawn and recorded
 * first, and the motion is then planned to end on it, so the animation never decides the prize.
 * Routines hand over in a chain: speeding up, slowing down, finding the segment, then the reveal.
 * Both wheels share one plan, one spin tween and one stopped flag, so only one wheel may turn at a
 * time.
 */
#include "prizes/wheel/wheel_animation_script.h"

#include "core/audio/sound.h"
#include "core/services/challenge_hooks.h"
#include "core/services/the.h"
#include "core/util/format.h"
#include "core/util/money.h"
#include "engine/animation/particles.h"
#include "engine/base/random.h"
#include "engine/scene/time.h"
#include "engine/text/texts.h"
#include "engine/ui/label.h"
#include "prizes/rules/wheel_defs.h"
#include "prizes/shared/result_dialog.h"
#include "prizes/wheel/wheel_controller.h"
#include "prizes/wheel/wheel_frame_lights_script.h"

#include <fmt/format.h>

namespace Quorvel::Casino::Prizes {

void WheelAnimationScript::Start() {
    InitLuckyWheelAnimationsOnClose();
    m_animate = false;
    for (const Ref<Object>& wheel : luckyWheel) wheel->SetRotation(0);
}

void WheelAnimationScript::BeginSpin(int kind) {
    // The flag stays set after the wheel has stopped; PrepareLuckyWheelRotation2 clears it, which
    // the controller calls in Start and CloseWheels. A call before that draws nothing and leaves
    // the record alone.
    if (m_animate) return;
    m_animate = true;
    m_spinning = kind;
    m_selectedId = WheelSpin::DrawSegment(kind, Random::Stream("prizes"));
    // The prize counts as won from the draw on, and reaches the disk in the save that takes the turn.
    PlayerData& data = The::Data();
    data.wheelPending[kind] = true;
    // Added to the total, not written over it, so an amount still unsettled is kept.
    // WheelController::Awake credits this total if the game ended before OnPrizeSettled zeroed it.
    data.wheelTotalWin = Money::Add(data.wheelTotalWin, controller->GetChips(kind, m_selectedId));
    The::SaveData();
    m_plan = WheelSpin::PlanSpin(luckyWheel[kind]->Rotation(), m_selectedId, tuning);
    // Must be false before the routine starts: CheckRightPosition searches only while it is false,
    // and the ticking is silent while it is true.
    m_stoppedLuckyWheel = false;
    StartRoutine(&WheelAnimationScript::AnimateLuckyWheel, kind);
}

Routine WheelAnimationScript::AnimateLuckyWheel(int kind) {
    co_await EndOfFrame();
    co_await Seconds(0.01f);
    Object& wheel = *luckyWheel[kind];
    const float z0 = wheel.Rotation();
    // The plan holds absolute angles but the tween turns by a difference. From 10 to a planned
    // -350 it turns by -360.
    m_spinTween = TweenRotationBy(wheel, m_plan.rotationAngleStart - z0, tuning.DURATION_START).SetEase(Ease::InCubic);
    co_await m_spinTween;
    // Not awaited, so that CheckRightPosition runs beside the slowdown and can cut it short.
    m_spinTween = TweenRotationBy(wheel, m_plan.rotationAngleEnd - m_plan.rotationAngleStart, m_plan.durationEnd)
                      .SetEase(Ease::OutCubic)
                      .SetTag(tweenIdRoulette);
    StartRoutine(&WheelAnimationScript::CheckRightPosition, kind);
}

Routine WheelAnimationScript::CheckRightPosition(int kind) {
    // Sleeps through most of the slowdown, so that earlier passes over the drawn segment don't
    // count as the stop. With a slowdown of 5 s and the two tunings adding up to 1.5 s, the search
    // begins after 3.5 s.
    co_await Seconds(std::max(0.f, m_plan.durationEnd - (tuning.DURATION_SHORTEN + tuning.DURATION_FIND_POSITION)));
    while (!m_stoppedLuckyWheel) {
        const float z = luckyWheel[kind]->Rotation();
        if (WheelSpin::IsInPlace(z, m_selectedId)) {
            m_stoppedLuckyWheel = true;
            // Ends the slowdown here, or it would go on turning the disc against the centring
            // tween that SetStateAfterSpin starts.
            m_spinTween.Kill();
            if (const std::optional<int> found = WheelSpin::FindSegment(z)) SetStateAfterSpin(kind, *found);
            co_return;
        }
        co_await Seconds(0.1f);
    }
}

void WheelAnimationScript::SetStateAfterSpin(int kind, int position) {
    m_winningNumberId[kind] = position;
    m_winningNumber[kind] = controller->GetChips(kind, position);
    const bool jackpot = position == WheelDefs::JackpotPosition(kind);
    // The looks are set for both outcomes because the same objects serve every turn; a jackpot's
    // would otherwise stay on for the next prize.
    winningNumberGlow[kind]->SetScale(jackpot ? Vec2{1.1f, 1.05f} : Vec2{1, 1});
    // A jackpot throws its sparks farther, and the dialog's confetti falls thicker.
    if (auto* sparks = winningNumberParticles[kind]->Find<Particles>())
        sparks->Settings().speed = jackpot ? ParticleSettings::Range{480, 1200} : ParticleSettings::Range{120, 420};
    if (dialog->particlesWin) {
        ParticleSettings& confetti = dialog->particlesWin->Settings();
        confetti.rate = jackpot ? 60 : 40;
        confetti.size = jackpot ? ParticleSettings::Range{34, 76} : ParticleSettings::Range{30, 70};
    }
    if (jackpot) ChallengeHooks::WinJackpotInWheel(kind);
    dialog->SetJackpot(jackpot);
    wheelNumberTextWinningNumber[kind]->SetText(jackpot ? Texts::ToUpper(Localize("jackpot"))
                                                        : Format::GetMoney(m_winningNumber[kind]));
    wheelNumberShine[kind]->SetRotation(0);
    // From here Update sets the shine's angle each frame, using the segment stored above.
    m_wheelNumberShineActive[kind] = true;
    controller->LuckyWheelColorDark(kind);
    lights->SetLightsAnimationStyleById(kind, WheelFrameLightsScript::SlowTurnOff, false);
    // The wheel may have stopped off the segment's centre. This takes 1.8 s and the reveal waits
    // 2.3 s, so the wheel is at rest before the dialog opens.
    TweenRotation(*luckyWheel[kind], WheelSpin::SegmentAngle(position), DURATION_CENTERING)
        .SetEase(Ease::OutBack, EASING_MAX_AMPLITUDE);
    StartRoutine(&WheelAnimationScript::OpenDialogWinAnimation, kind);
}

Routine WheelAnimationScript::OpenDialogWinAnimation(int kind) {
    co_await EndOfFrame();
    Object& label = *wheelNumberWinningNumber[kind];
    label.SetActive(true).SetAlpha(0);
    TweenAlpha(*wheelNumberShine[kind], 0.6f, DURATION_ACTIVATE);
    TweenAlpha(label, 1, DURATION_ACTIVATE);
    wheelNumberTextWinningNumber[kind]->SetAlpha(WINNING_NUMBER_ALPHA + 0.25f);
    TweenPunchScale(label, {0.1f, 0.1f}, 2, 0, 0);
    Sound::Play(*this, "prizes/reveal");
    winningNumberParticles[kind]->SetActive(true).SetAlpha(0);
    if (auto* particles = winningNumberParticles[kind]->Find<Particles>()) particles->Play();
    TweenAlpha(*winningNumberParticles[kind], 1, DURATION_ACTIVATE);
    winningNumberGlow[kind]->SetActive(true).SetAlpha(0);
    TweenAlpha(*winningNumberGlow[kind], 1, DURATION_ACTIVATE);
    co_await Seconds(DURATION_ACTIVATE + 2.25f);
    // The state has to leave the spin before the dialog opens, since CloseWheels does nothing
    // during one.
    controller->SetGameState(kind == 0 ? WheelController::AfterSpinBasic : WheelController::AfterSpinPremium);
    dialog->OpenDialogWin(m_winningNumber[kind]);
}

void WheelAnimationScript::HideWinningNumberEffects() {
    HideWinningNumberEffectsBasic();
    HideWinningNumberEffectsPremium();
}

// Takes about 1.2 s: the sparks go first, the rest a second later. Objects are switched off only
// after their fade, and the shine follows the wheel until then.
Routine WheelAnimationScript::HideWinningNumberEffectsAnimation(int kind) {
    if (auto* particles = winningNumberParticles[kind]->Find<Particles>()) particles->Stop();
    TweenAlpha(*winningNumberParticles[kind], 0, DURATION_INACTIVATE);
    co_await Seconds(1);
    TweenAlpha(*winningNumberGlow[kind], 0, DURATION_INACTIVATE);
    TweenAlpha(*wheelNumberShine[kind], 0, DURATION_INACTIVATE);
    TweenAlpha(*wheelNumberWinningNumber[kind], 0, DURATION_INACTIVATE);
    co_await Seconds(DURATION_INACTIVATE);
    winningNumberParticles[kind]->SetActive(false);
    winningNumberGlow[kind]->SetActive(false);
    wheelNumberWinningNumber[kind]->SetActive(false);
    m_wheelNumberShineActive[kind] = false;
    controller->SetLuckyWheelColorNormal();
}

// Puts the effects away at once, without fades, for the start and for a closing screen. The
// brightness of the wheel's numbers is left to the controller.
void WheelAnimationScript::InitLuckyWheelAnimationsOnClose() {
    for (int kind = 0; kind < 2; ++kind) {
        if (auto* particles = winningNumberParticles[kind]->Find<Particles>()) particles->Stop();
        winningNumberParticles[kind]->SetAlpha(0).SetActive(false);
        winningNumberGlow[kind]->SetAlpha(0).SetActive(false);
        wheelNumberShine[kind]->SetAlpha(0);
        wheelNumberWinningNumber[kind]->SetAlpha(0).SetActive(false);
        m_wheelNumberShineActive[kind] = false;
    }
}

void WheelAnimationScript::Update() {
    for (int kind = 0; kind < 2; ++kind)
        if (m_wheelNumberShineActive[kind])
            wheelNumberShine[kind]->SetRotation(luckyWheel[kind]->Rotation() -
                                                WheelSpin::SegmentAngle(m_winningNumberId[kind]));
    const WheelController::LuckySpinState state = WheelController::currentState;
    if (state == WheelController::SpinBasic) UpdateLuckyWheelSound(0);
    if (state == WheelController::SpinPremium) UpdateLuckyWheelSound(1);
}

void WheelAnimationScript::UpdateLuckyWheelSound(int kind) {
    // The spin state outlasts the stop by the whole reveal, so the flag is what keeps the centring
    // silent. Only every second frame is looked at.
    if (m_stoppedLuckyWheel || Time::FrameCount() % 2) return;
    const std::optional<int> tick = WheelSpin::TickSegment(luckyWheel[kind]->Rotation(), m_lastLuckyWheelSoundId);
    if (!tick) return;
    m_lastLuckyWheelSoundId = *tick;
    // The sound is picked from a stream of its own, so the number of ticks played doesn't shift
    // the stream that draws prizes.
    Sound::Play(*this, fmt::format("prizes/tick_{}", Random::Stream("prizes/looks").Range(1, 4)));
}

} // namespace Quorvel::Casino::Prizes
