/*
 * Finds and counts seats by walking round the table with a `SeatTest`, ranks the stacks, and
 * places the dealer's chip and the blinds with the same walk.
 */
#include "poker/table/rules/seats.h"

namespace Quorvel::Casino::Poker {

using namespace PokerDefs;

namespace {

int FindAfter(const Table& table, int seat, SeatTest test) {
    for (int steps = 1; steps < MAX_PLAYERS; ++steps)
        if (test(table, NextSeat(seat, steps))) return NextSeat(seat, steps);
    // The starting seat is not tested, so getting it back does not prove that it passes.
    return seat;
}

} // namespace

int CountSeats(const Table& table, SeatTest test) {
    int count = 0;
    for (int seat = 0; seat < MAX_PLAYERS; ++seat) count += test(table, seat);
    return count;
}

int GetNextPlayerId(const Table& table, int seat) {
    return FindAfter(table, seat, IsInHand);
}

int GetNextPlayerTurnId(const Table& table, int seat) {
    return FindAfter(table, seat, CanAct);
}

bool IsFastDealingCommunityCards(const Table& table) {
    return CountSeats(table, CanAct) < 2;
}

BySeat<int> GetPlayersOrder(const Table& table) {
    const auto& totals = table.playersTotal;
    BySeat<int> order{};
    for (int seat = 0; seat < MAX_PLAYERS; ++seat) {
        // Equal stacks rank by seat: 500, 800 and 500 give places 1, 0 and 2.
        for (int other = 0; other < MAX_PLAYERS; ++other)
            order[seat] += totals[other] > totals[seat] || (totals[other] == totals[seat] && other < seat);
        if (!IsSeated(table, seat)) order[seat] = -1;
    }
    return order;
}

void SetDealer(Table& table, int seat) {
    // With only two seats in the hand the big blind comes back round to the dealer.
    const int smallBlind = GetNextPlayerId(table, seat);
    table.gameChipPlayerId = {seat, smallBlind, GetNextPlayerId(table, smallBlind)};
}

} // namespace Quorvel::Casino::Poker
