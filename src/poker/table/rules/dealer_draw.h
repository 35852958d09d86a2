#pragma once

#include "poker/table/rules/deck.h"

/// The draw for the dealer's chip: a card for each seat, and more for those who tie on the highest value.
namespace Quorvel::Casino::Poker {

void InitInitialDraw(Table& table, Random& random);

bool IsDrawCardDue(const Table& table);
DealtCard DealInitialDrawCard(Table& table);

/// Whether the cards of this round have one highest value.
bool CheckInitialDrawOneWinner(const Table& table);
/// Names the dealer, or dims the beaten seats' cards and starts a round among the others.
void FindHighestCard(Table& table);

} // namespace Quorvel::Casino::Poker
