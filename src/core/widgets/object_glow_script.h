#pragma once

#include "core/widgets/shine_sweep.h"

namespace Quorvel::Casino {

/// Slides its own object from start to end every `GLOW_DELAY` seconds. A one-way shine first waits half of that, and
/// also plays once at the very start unless `btnPiggyBank` or `startDelayed` is set; a two-way one does not wait.
class ObjectGlowScript : public SlidingGlow {
public:
    /// Seconds from the start of one shine to the start of the next.
    float GLOW_DELAY = 3;
    /// No shine at the very start.
    bool btnPiggyBank = false;
    bool startDelayed = false;
    float GLOW_START_DELAY = 0;

protected:
    void Awake() override;
};

/// The same, standing still during the roulette tutorial and going on from where it stood once it ends.
class ObjectGlowScriptRoulette : public ObjectGlowScript {
protected:
    void Awake() override;
};

} // namespace Quorvel::Casino
