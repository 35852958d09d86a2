#pragma once

#include "engine/scene/time.h"

namespace Quorvel::Casino::FPSMeter {

/// The rate of this very frame, not smoothed.
inline float GetFPS() {
    return 1 / Time::Delta();
}

} // namespace Quorvel::Casino::FPSMeter
