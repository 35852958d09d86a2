#pragma once

#include "poker/table/rules/hand.h"
#include "poker/table/rules/seats.h"

/// The main pot and the side pots: building them and paying them out.
namespace Quorvel::Casino::Poker {

/// The ways in which the piles of the pot can lie.
inline constexpr int POT_LAYOUTS = 6;

std::int64_t GetTotalPot(const Table& table);

/// Moves the round's bets into the pots, which are sliced at what each seat in the hand has put in. Chips of folded
/// seats above the top slice go back to them.
void SendBetsToPot(Table& table);

/// The last side pot, together with those below it that go to the same seats.
struct Payout {
    std::vector<int> winners;
    int combination = -1; // -1 when the others have folded.
    int kicker = NO_CARD;
    int joinedPots = 0;
    std::int64_t total = 0;
    /// Chips that do not divide go one each to the first winners after the dealer.
    BySeat<std::int64_t> shares{};
};

Payout FindPayout(const Table& table);
/// The last payment ends the hand.
void Pay(Table& table, const Payout& payout);

/// How a finished hand went for the player.
struct HandResult {
    bool won = false; // Getting an uncalled bet back is no win.
    std::int64_t winPot = 0;
    int combination = -1; // Only for a win at the showdown.
    std::int64_t netLoss = 0;
};

HandResult GetHandResult(const Table& table);

} // namespace Quorvel::Casino::Poker
