#pragma once

#include "core/widgets/shine_sweep.h"

namespace Quorvel::Casino {

/// Sweeps its object, a streak of light, across a table's button every few seconds.
class GlowSelectTableBtnsScript : public SlidingGlow {
public:
    /// Milliseconds from the start of one sweep to the start of the next.
    float GLOW_DELAY = 3000;
    /// Added to the wait for the first sweep.
    float startDelay = 0;

protected:
    void Awake() override;
};

} // namespace Quorvel::Casino
