/*
 * Turns the reflection's own settings into those of the base sweep, choosing duration and rest by
 * two flags, before the base Awake runs.
 */
#include "core/widgets/reflection_script.h"

namespace Quorvel::Casino {

void ReflectionScript::Awake() {
    light = reflectionImage;
    light->SetActive(true);
    from = reflectionStart;
    to = reflectionEnd;
    duration = fasterAnimation ? DURATION_REFLECTION_FASTER : DURATION_REFLECTION;
    ease = Ease::OutQuad;
    rest = longerDelay ? DURATION_DELAY_LONGER : DURATION_DELAY;
    ShineSweep::Awake();
}

} // namespace Quorvel::Casino
