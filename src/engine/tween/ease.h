#pragma once

namespace Quorvel {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

inline constexpr float DEFAULT_OVERSHOOT = 1.70158f;

/// The curve at `u` in [0, 1]. `amount` is the overshoot of the back curves. For the flash curves it is the number
/// of passes there and back, rounded down to an odd one so that they too end on 1.
float Evaluate(Ease ease, float u, float amount = DEFAULT_OVERSHOOT);

} // namespace Quorvel
