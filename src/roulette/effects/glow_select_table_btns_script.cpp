/*
 * Sets the glow's timing from its fields before ShineSweep::Awake runs.
 */
#include "roulette/effects/glow_select_table_btns_script.h"

namespace Quorvel::Casino {

void GlowSelectTableBtnsScript::Awake() {
    const float period = GLOW_DELAY / 1000;
    // With the defaults the period is 3 s and the first wait 1.5 s, or 0 if twoWayEnabled is set.
    SetGlow(period, (twoWayEnabled ? 0 : period / 2) + startDelay);
    ShineSweep::Awake();
}

} // namespace Quorvel::Casino
