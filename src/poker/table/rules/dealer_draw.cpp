/*
 * Draws cards for the dealer's chip in rounds until one seat is chosen. After InitInitialDraw,
 * DealInitialDrawCard is called while IsDrawCardDue holds, and then FindHighestCard either names
 * the dealer and sets initialDrawComplete or marks the tied seats in initialDrawReady for another
 * round.
 */
#include "poker/table/rules/dealer_draw.h"

#include <algorithm>

namespace Quorvel::Casino::Poker {

using namespace PokerDefs;

namespace {

constexpr int FIRST_SEAT = 3;

BySeat<bool> Leaders(const Table& table) {
    // A seat without a card in this round ranks below every card, so seats beaten earlier cannot
    // lead again.
    const auto value = [](int card) { return card == NO_CARD ? -1 : CardValue(card); };
    const int highest = value(std::ranges::max(table.initialDrawCards, {}, value));
    BySeat<bool> leaders{};
    for (int seat = 0; seat < MAX_PLAYERS; ++seat) leaders[seat] = value(table.initialDrawCards[seat]) == highest;
    return leaders;
}

void DealInitialDrawCardsToWinners(Table& table, const BySeat<bool>& tied) {
    // Goes over the cards of all rounds so far, so a tied seat's earlier cards stay bright as
    // well.
    for (int card : TakenCards(table)) table.cardsDarkEffect[card] = !tied[table.cardsPlayerId[card]];
    table.initialDrawReady = tied;
    table.initialDrawCards.fill(NO_CARD);
    ++table.initialDrawRound;
}

} // namespace

void InitInitialDraw(Table& table, Random& random) {
    SetState(table, State::InitialDraw);
    table.savedGame = true;
    table.gameChipPlayerId.fill(NO_SEAT);
    table.initialDrawReady = table.actualPlayingPlayers;
    table.initialDrawCards.fill(NO_CARD);
    table.initialDrawRound = 0;
    table.initialDrawComplete = false;
    InitCardsOrder(table, random);
}

bool IsDrawCardDue(const Table& table) {
    return std::ranges::count(table.initialDrawReady, true) > 0;
}

DealtCard DealInitialDrawCard(Table& table) {
    // Needs at least one ready seat, or the search would never end; IsDrawCardDue tells whether
    // there is one.
    int seat = FIRST_SEAT;
    while (!table.initialDrawReady[seat]) seat = NextSeat(seat);
    table.initialDrawReady[seat] = false;
    table.initialDrawCards[seat] = DealToSeat(table, seat, table.initialDrawRound, true);
    return {table.initialDrawCards[seat], seat, table.initialDrawRound, !IsDrawCardDue(table)};
}

bool CheckInitialDrawOneWinner(const Table& table) {
    // The first hand is dealt from the same deck, so a draw that would use it up goes to the first of the tied seats.
    constexpr int CARDS_OF_A_HAND = HOLE_CARDS * MAX_PLAYERS + COMMUNITY_CARDS + 3;
    const auto leaders = std::ranges::count(Leaders(table), true);
    // Another round costs one card for each leader: three tied seats with 40 cards left would
    // leave 37 for the hand.
    return leaders == 1 || CardsLeft(table) - leaders < CARDS_OF_A_HAND;
}

void FindHighestCard(Table& table) {
    const BySeat<bool> leaders = Leaders(table);
    if (CheckInitialDrawOneWinner(table)) {
        // On a tie cut short for lack of cards, this picks the lowest seat number among the
        // leaders.
        const int dealer = int(std::ranges::find(leaders, true) - leaders.begin());
        table.initialDrawComplete = true;
        table.initialDrawResultCardId = table.initialDrawCards[dealer];
        SetDealer(table, dealer);
        for (int card : TakenCards(table)) table.cardsDarkEffect[card] = card != table.initialDrawResultCardId;
    } else {
        DealInitialDrawCardsToWinners(table, leaders);
    }
}

} // namespace Quorvel::Casino::Poker
