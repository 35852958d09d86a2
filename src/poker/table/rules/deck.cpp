/*
 * Keeps the deck as a shuffled list, cardsOrder, and a count of cards taken, actualCard, while
 * arrays indexed by card tell where each one lies. Dealing, burning and discarding all go through
 * Place, and the lists of a seat's cards are rebuilt from the taken cards and their owners.
 * InitCardsOrder must run before the first card is dealt.
 */
#include "poker/table/rules/deck.h"

#include "poker/table/rules/tutorial_script.h"

#include <numeric>

namespace Quorvel::Casino::Poker {

using namespace PokerDefs;

namespace {

int Place(Table& table, int card, Placement placement, int seat, int orderId, bool shown) {
    table.cardsPlacement[card] = int(placement);
    table.cardsPlayerId[card] = seat;
    table.cardsOrderId[card] = orderId;
    table.cardsShown[card] = shown;
    table.cardsDarkEffect[card] = false;
    return card;
}

int TakeCard(Table& table) {
    // The top of the deck is the end of the list: the first card comes from index TOTAL_CARDS - 1,
    // the next from the one below. There must be a card left, or the index falls below zero.
    return table.cardsOrder[TOTAL_CARDS - ++table.actualCard];
}

} // namespace

void InitCardsOrder(Table& table, Random& random) {
    CollectCards(table);
    table.actualCard = 0;
    if (table.tutorial) {
        table.cardsOrder = PrepareTutorialCards(GetNextPlayerId(table, PLAYER_ID), random);
        return;
    }
    std::iota(table.cardsOrder.begin(), table.cardsOrder.end(), 0);
    // Each place from the top down swaps with a random one at or below it. The upper bound is top
    // + 1 so that a card may also stay where it is.
    for (int top = TOTAL_CARDS - 1; top > 0; --top)
        std::swap(table.cardsOrder[top], table.cardsOrder[random.Range(0, top + 1)]);
}

void CollectCards(Table& table) {
    for (int card = 0; card < TOTAL_CARDS; ++card) Place(table, card, Placement::CardsStack, NO_SEAT, -1, false);
}

int CardsLeft(const Table& table) {
    return TOTAL_CARDS - table.actualCard;
}

std::vector<int> TakenCards(const Table& table) {
    return {table.cardsOrder.rbegin(), table.cardsOrder.rbegin() + table.actualCard};
}

int DealToSeat(Table& table, int seat, int orderId, bool shown) {
    return Place(table, TakeCard(table), Placement::PlayersCards, seat, orderId, shown);
}

int DealToBoard(Table& table, int slot) {
    return Place(table, TakeCard(table), Placement::CommunityCards, NO_SEAT, slot, true);
}

int BurnCard(Table& table) {
    const int card = TakeCard(table);
    DiscardCard(table, card);
    return card;
}

void DiscardCard(Table& table, int card) {
    // Clears the owner, so GetSeatCards no longer finds the card. The slots are reused in a
    // circle: after slot 5 comes slot 0 again.
    Place(table, card, Placement::DiscardedCards, NO_SEAT, table.discardedCardsPointer, false);
    table.discardedCardsPointer = (table.discardedCardsPointer + 1) % DISCARD_SLOTS;
}

std::vector<int> GetSeatCards(const Table& table, int seat) {
    std::vector<int> cards = TakenCards(table);
    std::erase_if(cards, [&](int card) { return table.cardsPlayerId[card] != seat; });
    return cards;
}

std::vector<int> GetPlayersCards(const Table& table, int seat) {
    std::vector<int> cards = GetSeatCards(table, seat);
    // The board follows the seat's own cards, so Take in the hand analysis prefers an own card to
    // a board card of equal value.
    for (int card : TakenCards(table))
        if (GetPlacement(table, card) == Placement::CommunityCards) cards.push_back(card);
    return cards;
}

Hand GetSeatHand(const Table& table, int seat) {
    return GetCombination(GetPlayersCards(table, seat));
}

} // namespace Quorvel::Casino::Poker
