#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "prizes/rules/wheel_spin.h"

#include <array>
#include <cstdint>

namespace Quorvel {
class Label;
class Particles;
} // namespace Quorvel

namespace Quorvel::Casino::Prizes {

class WheelController;
class WheelDialogScript;
class WheelFrameLightsScript;

/// Turns the prize wheels: draws the prize before the wheel moves, stops the wheel on it, shows it and hands it to
/// the dialog. Arrays are by wheel: 0 lucky, 1 royal.
class WheelAnimationScript : public Component {
public:
    static constexpr float WINNING_NUMBER_ALPHA = 0.75f;
    static constexpr float DURATION_ACTIVATE = 0.05f;
    static constexpr float DURATION_INACTIVATE = 0.2f;
    static constexpr float EASING_MAX_AMPLITUDE = 1.2f;
    static constexpr float DURATION_CENTERING = 1.8f;
    static constexpr const char* tweenIdRoulette = "ROULETTE1";
    WheelSpin::Tuning tuning;

    WIRED(WheelController, controller);
    WIRED(WheelDialogScript, dialog);
    WIRED(WheelFrameLightsScript, lights);
    /// The discs that turn.
    std::array<Ref<Object>, 2> luckyWheel;
    /// Over the segment under the pointer; it turns with the wheel while the wheel is centred.
    std::array<Ref<Object>, 2> wheelNumberShine;
    /// The amount won, in its holder.
    std::array<Ref<Object>, 2> wheelNumberWinningNumber;
    std::array<Ref<Label>, 2> wheelNumberTextWinningNumber;
    std::array<Ref<Object>, 2> winningNumberParticles;
    std::array<Ref<Object>, 2> winningNumberGlow;

    /// Draws the prize of the wheel, marks it as won in the record and sets the wheel turning.
    void BeginSpin(int kind);
    void PrepareLuckyWheelRotation2() { m_animate = false; }
    void HideWinningNumberEffects();
    void HideWinningNumberEffectsBasic() { RestartRoutine(m_hide[0], HideWinningNumberEffectsAnimation(0)); }
    void HideWinningNumberEffectsPremium() { RestartRoutine(m_hide[1], HideWinningNumberEffectsAnimation(1)); }
    void InitLuckyWheelAnimationsOnClose();

    int SelectedId() const { return m_selectedId; }
    bool IsAnimating() const { return m_animate; }
    std::int64_t WinningNumber(int kind) const { return m_winningNumber[kind]; }

private:
    void Start() override;
    void Update() override;

    Routine AnimateLuckyWheel(int kind);
    Routine CheckRightPosition(int kind);
    void SetStateAfterSpin(int kind, int position);
    Routine OpenDialogWinAnimation(int kind);
    Routine HideWinningNumberEffectsAnimation(int kind);
    void UpdateLuckyWheelSound(int kind);

    bool m_animate = false;
    int m_selectedId = -1;
    WheelSpin::Plan m_plan{};
    bool m_stoppedLuckyWheel = true;
    int m_spinning = -1;
    int m_lastLuckyWheelSoundId = -1;
    std::array<int, 2> m_winningNumberId{-1, -1};
    std::array<std::int64_t, 2> m_winningNumber{-1, -1};
    std::array<bool, 2> m_wheelNumberShineActive{};
    Tween m_spinTween;
    std::array<RoutineHandle, 2> m_hide;
};

} // namespace Quorvel::Casino::Prizes
