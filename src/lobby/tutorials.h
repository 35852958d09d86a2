#pragma once

#include "core/services/the.h"

namespace Quorvel::Casino::Lobby {

/// Whether the player has yet to go through that table's tutorial.
inline bool IsTutorialPending(int gameId) {
    const PlayerManager& player = The::PlayerManager();
    switch (gameId) {
    case GamesDefs::ID_GAME_ROULETTE: return player.RouletteData.tutorial;
    case GamesDefs::ID_GAME_POKER: return player.PokerData.tutorial;
    case GamesDefs::ID_GAME_BLACKJACK: return player.BlackjackData.tutorial;
    default: return false;
    }
}

} // namespace Quorvel::Casino::Lobby
