#include "core/widgets/object_glow_script.h"

#include "core/services/the.h"

#include <algorithm>

namespace Quorvel::Casino {

void ObjectGlowScript::Awake() {
    const float startDelay = startDelayed ? std::max(GLOW_START_DELAY, 0.f) : 0;
    SetGlow(GLOW_DELAY, (twoWayEnabled ? 0 : GLOW_DELAY / 2) + startDelay);
    // A two-way shine's first wait is already nothing, unless it is meant to be delayed.
    sweepAtOnce = !(btnPiggyBank || startDelayed || twoWayEnabled);
    ShineSweep::Awake();
}

void ObjectGlowScriptRoulette::Awake() {
    hold = [] { return The::RouletteData().tutorial; };
    holdPauses = true;
    ObjectGlowScript::Awake();
}

} // namespace Quorvel::Casino
