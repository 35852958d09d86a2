#pragma once

#include "engine/base/random.h"
#include "poker/table/rules/hand.h"
#include "poker/table/rules/seats.h"

namespace Quorvel::Casino::Poker {

enum class Placement { CardsStack, DiscardedCards, PlayersCards, CommunityCards };

inline constexpr int DISCARD_SLOTS = 6;

/// A card on its way from the deck.
struct DealtCard {
    int card = NO_CARD;
    int seat = NO_SEAT;
    int orderId = 0;   // Its place at the seat or on the board.
    bool last = false; // Of this pass round the table, or of this street.
};

inline Placement GetPlacement(const Table& table, int card) {
    return Placement(table.cardsPlacement[card]);
}

/// Collects the cards and shuffles them; the tutorial gets its prepared order instead.
void InitCardsOrder(Table& table, Random& random);
/// Puts every card back. Those already taken are not dealt again before the next shuffle.
void CollectCards(Table& table);

int CardsLeft(const Table& table);
/// The cards taken since the shuffle, in that order.
std::vector<int> TakenCards(const Table& table);

int DealToSeat(Table& table, int seat, int orderId, bool shown);
int DealToBoard(Table& table, int slot);
int BurnCard(Table& table);
void DiscardCard(Table& table, int card);

/// The cards that lie at a seat, in the order in which they came.
std::vector<int> GetSeatCards(const Table& table, int seat);
/// Those, and the board so far.
std::vector<int> GetPlayersCards(const Table& table, int seat);
/// The best hand among them.
Hand GetSeatHand(const Table& table, int seat);

} // namespace Quorvel::Casino::Poker
