/*
 * Computes easing curves from one rising form per family. `Evaluate` settles the ends and the
 * linear curve, then finds family and direction from the position in `Ease`, so the order of that
 * enum matters. Flash curves fold the progress back and forth and come back to `Evaluate` with a
 * plain curve.
 */
#include "engine/tween/ease.h"

#include "engine/base/math.h"

namespace Quorvel {
namespace {

// The families from `InSine` to `InOutBack`, which come in threes.
enum class Family { Sine, Quad, Cubic, Quart, Expo, Circ, Back };

float EaseIn(Family family, float u, float overshoot) {
    switch (family) {
    case Family::Sine: return 1 - std::cos(u * PI / 2);
    case Family::Quad: return u * u;
    case Family::Cubic: return u * u * u;
    case Family::Quart: return u * u * u * u;
    case Family::Expo: return u == 0 ? 0 : std::exp2(10 * (u - 1));
    case Family::Circ: return 1 - std::sqrt(1 - u * u);
    // Dips below 0 before it rises, to about -0.1 with the default overshoot.
    case Family::Back: return u * u * ((overshoot + 1) * u - overshoot);
    }
    return u;
}

float Flash(Ease ease, float u, float amount) {
    // 4 gives 3 | 1 = 3 passes, 5 gives 4 | 1 = 5, and anything below 2 gives 1.
    const int passes = (std::max(1, int(amount)) - 1) | 1;
    // With 3 passes, u = 0.5 lies at 1.5, halfway back, and so gives 0.5.
    const float along = std::fmod(u * float(passes), 2.f);
    const float bounced = along > 1 ? 2 - along : along;
    if (ease == Ease::InFlash) return Evaluate(Ease::InQuad, bounced);
    if (ease == Ease::OutFlash) return Evaluate(Ease::OutQuad, bounced);
    return ease == Ease::InOutFlash ? Evaluate(Ease::InOutQuad, bounced) : bounced;
}

} // namespace

float Evaluate(Ease ease, float u, float amount) {
    if (u <= 0 || u >= 1 || ease == Ease::Linear) return Clamp01(u);
    if (ease >= Ease::Flash) return Flash(ease, u, amount);

    // `OutCubic` has index 7: 7 / 3 = 2 is `Cubic`, and the remainder 1 means out.
    const int index = int(ease) - int(Ease::InSine);
    const auto family = Family(index / 3);
    if (index % 3 == 0) return EaseIn(family, u, amount);
    if (index % 3 == 1) return 1 - EaseIn(family, 1 - u, amount);
    amount *= 1.525f; // Keeps the overshoot of a half as high as that of a whole curve.
    return u < 0.5f ? EaseIn(family, 2 * u, amount) / 2 : 1 - EaseIn(family, 2 - 2 * u, amount) / 2;
}

} // namespace Quorvel
