#pragma once

#include "poker/table/rules/deck.h"

/// The road from one hand to the next. The record changes in whole steps and always tells which one is due, so a
/// table can be dropped and rebuilt between any two.
namespace Quorvel::Casino::Poker {

/// Each names the function that takes it.
enum class Step {
    Rest, // No table is running: `SeatNewTable`, or `PrepareNextGameWithPlayer`.
    DealInitialDrawCard,
    FindHighestCard,
    FinishInitialDraw,
    PostBlind,
    DealHoleCard,
    BurnCard,
    DealCommunityCard,
    StartBettingRound,
    MakeAction,
    NextPlayerTurn,
    EndOfBettingRound,
    ShowCards,
    Pay,
    ClearTable,
    SeatNextHand,
    StartNextHand,
};

Step GetNextStep(const Table& table);

/// Takes back the cards of the draw and begins the first hand.
void FinishInitialDraw(Table& table, Random& random);

DealtCard DealHoleCard(Table& table);
int BurnBeforeStreet(Table& table);
DealtCard DealCommunityCard(Table& table);

/// Builds the pots and goes on to the next street, the showdown or the pay-out.
void EndOfBettingRound(Table& table);
void ShowCards(Table& table);

/// Forgets the hand: cards, bets and pots.
void ClearTable(Table& table);
/// Seats without a big blind drop out, and so does a player who is not there. With two left the dealer's chip moves
/// on; with fewer the table ends.
void SeatNextHand(Table& table, bool playerPresent);
void StartNextHand(Table& table, Random& random);

} // namespace Quorvel::Casino::Poker
