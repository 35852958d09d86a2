#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "roulette/rules/wheel_spin.h"

namespace Quorvel {
class AudioSource;
} // namespace Quorvel
namespace Quorvel::Casino {
namespace Roulette {
class DialogAnimationScript;
class RouletteController;
} // namespace Roulette
} // namespace Quorvel::Casino

namespace Quorvel::Casino::Roulette {

/// Shows a `WheelSpin`: turns the wheel, rolls the ball, sounds it and passes its number on.
class RouletteAnimationScript : public Component {
public:
    WIRED(RouletteController, game);
    WIRED(DialogAnimationScript, dialogs);
    WIRED(Object, rouletteEuropean);
    WIRED(Object, rouletteAmerican);
    WIRED(Object, rouletteCross);
    /// Its position counts from the wheel's centre.
    WIRED(Object, ball);
    WIRED(AudioSource, soundBallRoll);
    /// The size at which the wheel is drawn. The ball rolls as on a wheel of full size, so that where it lands does
    /// not depend on the screen's shape, and is drawn at this size.
    float wheelScale = 1;

    /// Starts a spin, the other way round than the last.
    void InitAllRouletteParameters();
    /// Hurries the spin.
    void StopRouletteRotation();
    void SetQuickSpin(bool active);
    void SetDialogWinningNumberAnimationEnded();
    /// For a screen of another shape, in the middle of a spin too.
    void SetWheelScale(float scale);

private:
    void Awake() override;
    void Update() override;
    void DrawRestingAngles();

    Object& Wheel() const;
    void Show();
    void PlaySounds(BallDrop::Impact impact);
    Routine StopRouletteRotationCoroutine();

    std::optional<WheelSpin> m_spin;
    Vec2 m_ballAt{0, 0}; // On a wheel of full size.
    bool m_clockwiseRotation = true;
};

} // namespace Quorvel::Casino::Roulette
