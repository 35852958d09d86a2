#pragma once

#include "engine/scene/component.h"

namespace Quorvel::Casino {
class FacedButton;
namespace Roulette {
class RouletteController;
} // namespace Roulette
} // namespace Quorvel::Casino

namespace Quorvel::Casino::Roulette {

/// The switch beside the wheel between a normal and a quick spin.
class QuickSpinScript : public Component {
public:
    WIRED(RouletteController, game);
    WIRED(Object, content);
    WIRED(Object, textOn);
    WIRED(Object, textOff);
    WIRED(FacedButton, btnNormal);
    WIRED(FacedButton, btnFast);

    void ShowQuickSpin();
    void HideQuickSpin();
    void PressedBtnNormal() { Choose(false); }
    void PressedBtnFast() { Choose(true); }

private:
    void Awake() override;

    void Choose(bool quick);
    void ShowChoice();
    Routine FadeCoroutine(bool in);
};

} // namespace Quorvel::Casino::Roulette
