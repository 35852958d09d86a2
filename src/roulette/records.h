#pragma once

#include "core/services/the.h"

/// Short ways to what nearly every part of the scene reads.
namespace Quorvel::Casino::Roulette {

inline RoulettePlayerData& Record() {
    return The::RouletteData();
}

/// The player's chips, those on the table included. They change through `The::Wallet()`.
inline std::int64_t Total() {
    return The::Wallet().Chips();
}

} // namespace Quorvel::Casino::Roulette
