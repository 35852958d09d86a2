/*
 * Runs an endless sweep routine between enabling and disabling.
 */
#include "roulette/effects/reflection_script.h"

namespace Quorvel::Casino {

void ReflectionScript::OnEnable() {
    StartRoutine(&ReflectionScript::ReflectionAnimation);
}

void ReflectionScript::OnDisable() {
    StopRoutine(&ReflectionScript::ReflectionAnimation);
}

Routine ReflectionScript::ReflectionAnimation() {
    // Both flags are read once per start, so a change takes effect at the next enabling.
    const float sweep = fasterAnimation ? 1 : 2;
    const float rest = longerDelay ? 6 : 2;
    for (;;) {
        reflection.Sweep(sweep);
        // The wait includes the sweep itself: 2 + 2 s by default, 1 + 6 s with both flags set.
        co_await Seconds(sweep + rest);
    }
}

} // namespace Quorvel::Casino
