#pragma once

#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace Quorvel::Casino {
namespace Roulette {
class QuickSpinScript;
} // namespace Roulette
} // namespace Quorvel::Casino

namespace Quorvel::Casino::Roulette {

/// Moves the view between the table and the wheel, and the two control bars in and out with it.
class View : public Component {
public:
    static constexpr float MAIN_DURATION = 0.5f;
    /// The way back to the table.
    static constexpr float MAIN_DURATION_2 = 0.75f;

    WIRED(QuickSpinScript, quickSpin);
    WIRED(Object, canvasLayout);
    WIRED(Object, canvasRoulette);
    /// The strip of last numbers, which keeps its place beside the table.
    WIRED(Object, statistics);
    /// Dims the table while the wheel turns.
    WIRED(Object, shadow);
    WIRED(Object, effectLight);
    WIRED(Object, controlsUp);
    WIRED(Object, controlsDown);
    /// Keeps taps off the bars while a round is settled.
    WIRED(Object, placeholder);
    /// How far table and wheel slide to bring the wheel into view.
    float wheelShift = 0;
    Ease mainEaseOut = Ease::OutExpo;
    Ease mainEaseIn = Ease::Flash;

    /// The entrance of the strip and the top bar.
    void Enter();
    void ShowWheel();
    /// Ends when the table has all but come to rest.
    Routine ShowTable();
    void UnblockControls();
    /// For a screen of another shape: table and wheel stand as far along their slide as they did.
    void SetWheelShift(float shift);

private:
    void Awake() override;

    /// From where they stand to the table, 0, or to the wheel, 1.
    void Slide(float to, float seconds);
    void PlaceSlide();
    void ShowControls();
    void HideControls();
    Routine ShowWheelCoroutine();

    float m_statisticsX = 0;
    float m_slide = 0; // How far along the way to the wheel.
    Tween m_slideTween;
};

} // namespace Quorvel::Casino::Roulette
