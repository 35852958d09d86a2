#pragma once

#include "core/services/player_manager.h"

/// Short ways to the records that nearly every part of the scene reads.
namespace Quorvel::Casino::Roulette {

inline RoulettePlayerData& Record() {
    return The::PlayerManager().RouletteData();
}

/// The player's chips, those on the table included.
inline std::int64_t& Total() {
    return The::PlayerManager().Data().total;
}

} // namespace Quorvel::Casino::Roulette
