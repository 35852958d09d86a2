/*
 * Tells whether a player may open a table, and writes the last offline choices into the record as
 * its active game.
 */
#include "lobby/rules/table_choice.h"

#include "core/records/player_data.h"

#include <algorithm>

namespace Quorvel::Casino::Lobby {

bool MayOpenTable(const PlayerData& data) {
    return data.total > 0 || data.backToTableFlag;
}

std::span<const int> PlayerChoices(int gameId) {
    switch (gameId) {
    case GamesDefs::ID_GAME_ROULETTE: return GamesDefs::OFFLINE_ROULETTE_NUMBER_OF_PLAYERS;
    case GamesDefs::ID_GAME_POKER: return GamesDefs::OFFLINE_POKER_NUMBER_OF_PLAYERS;
    case GamesDefs::ID_GAME_BLACKJACK: return GamesDefs::OFFLINE_BLACKJACK_NUMBER_OF_PLAYERS;
    default: return {};
    }
}

int ChosenPlayersIndex(const PlayerData& data, int gameId) {
    // The size becomes an int before the subtraction, since an unsigned 0 - 1 would wrap. For the
    // slots' empty list that gives -1, which the outer max raises to 0.
    return std::max(0, std::min(data.casinoOfflineNumberOfPlayers[gameId], int(PlayerChoices(gameId).size()) - 1));
}

void ChooseOfflineTable(PlayerData& data, int gameId, int casinoId) {
    data.activeGame = gameId;
    data.activeGameCasino = casinoId;
    // The slots' list is empty and has no element 0, so the game must be one of the other three.
    data.activeGameNumberOfPlayers = PlayerChoices(gameId)[ChosenPlayersIndex(data, gameId)];
    if (gameId == GamesDefs::ID_GAME_ROULETTE) {
        data.activeGameEuropeanTable = data.casinoOfflineRouletteEuropeanTable;
        // From here on MayOpenTable lets the player in even with no chips left.
        data.backToTableFlag = true;
    }
}

} // namespace Quorvel::Casino::Lobby
