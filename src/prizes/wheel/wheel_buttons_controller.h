#pragma once

#include "engine/scene/object.h"

namespace Quorvel::Casino::Prizes {

/// Passes the presses of the spin buttons on by name to the components of its own object.
class WheelButtonsController : public Component {
public:
    void PressedBtnLuckySpinBasic() { Owner().Send("PressedBtnSpinBasic"); }
    void PressedBtnLuckySpinPremium() { Owner().Send("PressedBtnSpinPremium"); }
};

} // namespace Quorvel::Casino::Prizes
