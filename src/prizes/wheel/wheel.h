#pragma once

#include "engine/scene/component.h"

#include <array>

namespace Quorvel {
class Label;
}

namespace Quorvel::Casino {
class FacedButton;
}

namespace Quorvel::Casino::Prizes {

class WheelController;

/// One prize wheel: its sixteen labels and its jackpot at the wheel's level, and the button that raises it.
class Wheel : public Component {
public:
    int id = 0;
    WIRED(WheelController, menu);
    WIRED(FacedButton, m_btnRaise);
    WIRED(Label, m_jackpotValue);
    /// The legend under it, if any: the jackpot and the range of the other prizes at this level.
    Ref<Label> m_legendJackpot, m_legendPrizes;
    /// By position on the wheel.
    std::array<Ref<Label>, 16> m_wheelPrices;

    void InitJackpot();
    void SetJackpot(int jackpotUpgrade);
    int GetChips(int i) const;
    int GetJackpot() const;
    int Level() const { return m_jackpotUpgrade; }

private:
    void Start() override;
    void BtnRaiseClick();
    void Display();

    int m_jackpotUpgrade = 0;
    std::array<int, 16> m_prices{};
};

} // namespace Quorvel::Casino::Prizes
