#pragma once

#include "engine/scene/object.h"
#include "prizes/shared/prize_screen.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Quorvel::Casino::Prizes {

/// Passes the presses of the spin buttons on by name to the components of its own object.
class WheelButtonsController : public Component {
public:
    void PressedBtnLuckySpinBasic() { Owner().Send("PressedBtnSpinBasic"); }
    void PressedBtnLuckySpinPremium() { Owner().Send("PressedBtnSpinPremium"); }
};

} // namespace Quorvel::Casino::Prizes
