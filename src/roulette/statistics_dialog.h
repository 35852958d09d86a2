#pragma once

#include "engine/scene/component.h"

namespace Quorvel::Casino::Roulette {

/// What the game asks of the statistics dialog. The game activates its object before it opens it.
class StatisticsDialog : public Component {
public:
    virtual void OpenStatistics() = 0;
    /// Closes it, deactivates its object and calls `RouletteController::CloseDialogStatistics`.
    virtual void PressedBtnX() = 0;
};

} // namespace Quorvel::Casino::Roulette
