#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Quorvel::Casino {

/// Shows the result of a spin.
class DialogAnimationScript : public Component {
public:
    static constexpr float SCALE_PUNCH_WINNING_NUMBER = 0.5f;
    static constexpr float DURATION_WINNING_NUMBER_PUNCH = 0.4f;
    static constexpr float DURATION_WINNING_NUMBER_END_2 = 0.25f;

    void SetDialogWinningNumber(int number);
    void PunchStatisticsWinningNumberItem();
    void MinimizeStatisticsWinningNumberItem();
    void SetDialogWin();
    void SetDialogLose();
};

} // namespace Quorvel::Casino
