#pragma once

#include "engine/scene/component.h"

namespace Quorvel::Casino::Roulette {

/// What the round asks of the chip selector beside the Spin button.
class ChipSelector : public Component {
public:
    /// Greys the chips that the balance no longer covers and moves the row to the selection.
    virtual void UpdateChipsInList() = 0;
    virtual void SetSelectedChipAfterStrategy() = 0;
    virtual void DisableScrolling() = 0;
    /// Lifts every lock, for a restart.
    virtual void StopAll() = 0;
};

} // namespace Quorvel::Casino::Roulette
