#pragma once

#include <span>

namespace Quorvel::Casino {

struct PlayerData;

namespace Lobby {

/// Out of chips, only a player who has a table to go back to gets in.
bool MayOpenTable(const PlayerData& data);

/// The numbers of players that the offline casino offers; none for the slots.
std::span<const int> PlayerChoices(int gameId);
/// The record's index into `PlayerChoices`, kept within them.
int ChosenPlayersIndex(const PlayerData& data, int gameId);

/// Makes a table of roulette, poker or blackjack, set up as last chosen, the record's active game.
void ChooseOfflineTable(PlayerData& data, int gameId, int casinoId);

} // namespace Lobby
} // namespace Quorvel::Casino
