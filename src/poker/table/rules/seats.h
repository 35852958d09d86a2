#pragma once

#include "core/records/poker_player_data.h"
#include "poker/table/rules/table_defs.h"

/// Questions about the table's state and its seats.
namespace Quorvel::Casino::Poker {

using Table = PokerPlayerData;

inline constexpr std::int64_t EMPTY_SEAT = -1;

inline PokerDefs::State GetState(const Table& table) {
    return PokerDefs::State(table.actualGameState);
}
inline void SetState(Table& table, PokerDefs::State state) {
    table.actualGameState = int(state);
}
inline bool IsBettingState(const Table& table) {
    return GetState(table) >= PokerDefs::State::PreFlop && GetState(table) <= PokerDefs::State::River;
}
/// From the blinds until the last pot is paid.
inline bool IsHandInPlay(const Table& table) {
    return GetState(table) >= PokerDefs::State::PreFlop && GetState(table) <= PokerDefs::State::Evaluation;
}

constexpr int NextSeat(int seat, int steps = 1) {
    return (seat + steps) % PokerDefs::MAX_PLAYERS;
}

inline bool IsSeated(const Table& table, int seat) {
    return table.playersTotal[seat] != EMPTY_SEAT;
}
inline bool IsInHand(const Table& table, int seat) {
    return table.actualPlayingPlayers[seat];
}
inline bool CanAct(const Table& table, int seat) {
    return IsInHand(table, seat) && table.playersTotal[seat] > 0;
}
inline bool Owes(const Table& table, int seat) {
    return CanAct(table, seat) && table.actualBet[seat] < table.highestPlayersBet;
}

using SeatTest = bool (*)(const Table&, int seat);
int CountSeats(const Table& table, SeatTest test);

/// The next seat that is in the hand, or the same seat if there is none.
int GetNextPlayerId(const Table& table, int seat);
/// The next seat that can act, or the same seat if there is none.
int GetNextPlayerTurnId(const Table& table, int seat);
/// Nobody is left to bet against, so the board runs out.
bool IsFastDealingCommunityCards(const Table& table);

/// Each seat's place by its stack, 0 for the largest and -1 for an empty seat.
BySeat<int> GetPlayersOrder(const Table& table);

/// Gives a seat the dealer's chip and the two after it the blinds.
void SetDealer(Table& table, int seat);

} // namespace Quorvel::Casino::Poker
