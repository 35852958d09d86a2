#pragma once

#include "core/records/wallet.h"
#include "engine/base/random.h"
#include "poker/table/rules/seats.h"

/// Sitting down at a table, and the bond between the player's stack and their chips.
namespace Quorvel::Casino::Poker {

/// Carries the change of the player's stack since the last time over to their chips. False if there was none.
bool Settle(Table& table, Wallet wallet);
/// Makes the player's chips their stack, without touching a change that is not yet settled. A seat that is all-in
/// gets nothing before the hand is over.
void TakeTotal(Table& table, std::int64_t playerTotal);

/// A hundredth of the stack, in whole hundreds.
std::int64_t GetBigBlindValue(std::int64_t stack);
/// The player's stack changed by a share, to the nearest hundred.
std::int64_t GetComputerTotal(std::int64_t playerStack, float share);

/// Opens the table: the recorded one goes on if it has that many seats, and is otherwise forfeited. The tutorial
/// always starts over, and hands its bets back. True if the table is a new one.
bool SitDown(Table& table, Wallet wallet, int numberOfPlayers, Random& random);

/// New opponents and blinds to match the player's stack. A player without chips is not dealt in.
void SeatNewTable(Table& table, int numberOfPlayers, Random& random);
/// The player rejoins the one opponent who is left, and they draw for the dealer's chip.
void PrepareNextGameWithPlayer(Table& table, Random& random);

} // namespace Quorvel::Casino::Poker
