#pragma once

#include "engine/scene/time.h"

namespace Quorvel::Casino::FPSMeter {

/// The last rate that `GetFPS` gave.
inline float fps = 0;

/// The rate of this very frame, not smoothed.
inline float GetFPS() {
    return fps = 1 / Time::Delta();
}

} // namespace Quorvel::Casino::FPSMeter
