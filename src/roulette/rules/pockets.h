#pragma once

#include "roulette/rules/bets.h"

#include <array>
#include <span>

/// The two wheels. Pocket 0 is at the top of a wheel at rest, and the others follow counter-clockwise.
namespace Quorvel::Casino::Roulette {

inline constexpr std::array ROULETTE_NUMBERS_EUROPEAN{0,  26, 3,  35, 12, 28, 7,  29, 18, 22, 9,  31, 14,
                                                      20, 1,  33, 16, 24, 5,  10, 23, 8,  30, 11, 36, 13,
                                                      27, 6,  34, 17, 25, 2,  21, 4,  19, 15, 32};

inline constexpr std::array ROULETTE_NUMBERS_AMERICAN{
    0, 2,  14, 35, 23, 4,  16, 33, 21, 6,  18, 31, 19, 8,  12, 29, 25, 10, 27, Bets::DOUBLE_ZERO,
    1, 13, 36, 24, 3,  15, 34, 22, 5,  17, 32, 20, 7,  11, 30, 26, 9,  28};

constexpr std::span<const int> Pockets(bool american) {
    return american ? std::span<const int>(ROULETTE_NUMBERS_AMERICAN) : ROULETTE_NUMBERS_EUROPEAN;
}

/// The wheel measures its angles with this π. The odds of each pocket depend on it, so it stays as it is.
inline constexpr float HALF_TURN = 3.14f;
inline constexpr float FULL_TURN = 6.28f;

/// Brings an angle that is at most one turn out back between −`HALF_TURN` and `HALF_TURN`.
constexpr float WrapAngle(float radians) {
    return radians > HALF_TURN ? radians - FULL_TURN : radians < -HALF_TURN ? radians + FULL_TURN : radians;
}

/// A pocket's angle on its wheel, in radians. The one opposite pocket 0, and all after it, are negative.
constexpr float PocketAngle(int pocket, bool american) {
    const int count = int(Pockets(american).size());
    const float angle = float(pocket) * (FULL_TURN / float(count));
    return 2 * pocket >= count ? angle - FULL_TURN : angle;
}

} // namespace Quorvel::Casino::Roulette
