/*
 * Decides from the table's record alone which step of a hand is due, and carries out the steps
 * between betting rounds and between hands. `GetNextStep` only reads; the step functions change
 * counters, flags or the state, and the next call sees that progress. Cards are dealt until the
 * street's count is reached, bets are gathered, and the state moves on to another street, the
 * showdown or the pay-out. After the last pot `prepareNextGameStep` leads through clearing,
 * seating and starting again.
 */
#include "poker/table/rules/hand_flow.h"

#include "poker/table/rules/dealer_draw.h"
#include "poker/table/rules/pots.h"

namespace Quorvel::Casino::Poker {

using namespace PokerDefs;

namespace {

// Indexed by `prepareNextGameStep`: `Pay` sets 0, `ClearTable` 1 and `SeatNextHand` 2, so the
// order here must match those numbers.
constexpr std::array STEPS_BETWEEN_HANDS{Step::ClearTable, Step::SeatNextHand, Step::StartNextHand};

int CardsToDeal(const Table& table) {
    constexpr int BURNT = 1;
    if (GetState(table) == State::PreFlop) return HOLE_CARDS * CountSeats(table, IsInHand);
    // The burnt card counts too: 4 cards for the flop, 2 for the turn or the river.
    return BURNT + (GetState(table) == State::Flop ? 3 : 1);
}

Step GetDealingStep(const Table& table) {
    if (table.blindsPosted < 2) return Step::PostBlind;
    if (table.dealCardsCounter == CardsToDeal(table)) return Step::StartBettingRound;
    if (GetState(table) == State::PreFlop) return Step::DealHoleCard;
    return table.dealCardsCounter == 0 ? Step::BurnCard : Step::DealCommunityCard;
}

void BeginStreet(Table& table, State street) {
    SetState(table, street);
    table.dealCardsFlag = true;
    table.dealCardsCounter = 0;
}

void NextGameState(Table& table) {
    // Relies on the streets standing next to each other in `State`; `EndOfBettingRound` comes here
    // only before the river.
    BeginStreet(table, State(table.actualGameState + 1));
}

void BeginHand(Table& table, Random& random) {
    // Clearing has to come first, since it also drops `dealCardsFlag`, which `BeginStreet` raises
    // for the new hand.
    ClearTable(table);
    BeginStreet(table, State::PreFlop);
    // The player may have spent everything in the lobby since being counted in.
    table.allInFlag[PLAYER_ID] = IsInHand(table, PLAYER_ID) && !CanAct(table, PLAYER_ID);
    const int previous = table.potChipsPositionsId;
    while (table.potChipsPositionsId == previous) table.potChipsPositionsId = random.Range(0, POT_LAYOUTS);
}

void EndTable(Table& table) {
    SetState(table, State::Init);
    table.savedGame = false;
    table.gameChipPlayerId.fill(NO_SEAT);
    for (int seat = PLAYER_ID + 1; seat < MAX_PLAYERS; ++seat) {
        table.avatarName[seat].clear();
        table.avatarAssets[seat].clear();
        table.avatarColors[seat].clear();
        table.avatarLayers[seat].clear();
    }
}

} // namespace

Step GetNextStep(const Table& table) {
    switch (GetState(table)) {
    case State::Init: return Step::Rest;
    case State::InitialDraw:
        if (table.initialDrawComplete) return Step::FinishInitialDraw;
        return IsDrawCardDue(table) ? Step::DealInitialDrawCard : Step::FindHighestCard;
    case State::Showdown: return Step::ShowCards;
    case State::Evaluation: return Step::Pay;
    case State::End: return STEPS_BETWEEN_HANDS[table.prepareNextGameStep];
    default:
        if (table.dealCardsFlag) return GetDealingStep(table);
        if (table.endOfBettingFlag) return Step::EndOfBettingRound;
        return table.madeAction ? Step::NextPlayerTurn : Step::MakeAction;
    }
}

void FinishInitialDraw(Table& table, Random& random) {
    BeginHand(table, random);
}

DealtCard DealHoleCard(Table& table) {
    const int seats = CountSeats(table, IsInHand);
    // With 3 seats and 4 cards dealt, `orderId` is 4 / 3 = 1 and one seat is passed over: the seat
    // after the small blind gets its second card.
    const int orderId = table.dealCardsCounter / seats;
    int seat = table.gameChipPlayerId[ID_GAME_CHIP_SB];
    for (int served = table.dealCardsCounter % seats; served > 0; --served) seat = GetNextPlayerId(table, seat);
    return {DealToSeat(table, seat, orderId, seat == PLAYER_ID), seat, orderId,
            ++table.dealCardsCounter == CardsToDeal(table)};
}

int BurnBeforeStreet(Table& table) {
    ++table.dealCardsCounter;
    return BurnCard(table);
}

DealtCard DealCommunityCard(Table& table) {
    const State street = GetState(table);
    // The burnt card has already moved the counter to 1, so the flop fills slots 0 to 2.
    const int slot = street == State::Flop ? table.dealCardsCounter - 1 : street == State::Turn ? 3 : 4;
    return {DealToBoard(table, slot), NO_SEAT, slot, ++table.dealCardsCounter == CardsToDeal(table)};
}

void EndOfBettingRound(Table& table) {
    // Must run before the state changes, as seats are given their piles only while it is still
    // `PreFlop`.
    SendBetsToPot(table);
    table.endOfBettingFlag = false;
    if (CountSeats(table, IsInHand) < 2)
        SetState(table, State::Evaluation);
    else if (GetState(table) == State::River)
        SetState(table, State::Showdown);
    else
        NextGameState(table);
}

void ShowCards(Table& table) {
    for (int card : TakenCards(table))
        if (GetPlacement(table, card) == Placement::PlayersCards) table.cardsShown[card] = true;
    SetState(table, State::Evaluation);
}

void ClearTable(Table& table) {
    CollectCards(table);
    table.allInFlag.fill(false);
    table.foldFlag.fill(false);
    table.actualBet.fill(0);
    table.totalBet.fill(0);
    table.highestPlayersBet = table.winPot = 0;
    table.blindsPosted = 0;
    table.dealCardsFlag = table.endOfBettingFlag = table.waitingForPlayersTurn = table.madeAction = false;
    table.shownPlayersCombination = false;
    table.actualPots.clear();
    table.playersPlayingForActualPots.clear();
    table.potChipsPointer.fill(0);
    table.potChipsPlayersPointer.fill(-1);
    table.prepareNextGameStep = 1;
}

void SeatNextHand(Table& table, bool playerPresent) {
    for (int seat = 0; seat < MAX_PLAYERS; ++seat) {
        const bool plays = table.playersTotal[seat] >= table.bigBlindValue && (seat != PLAYER_ID || playerPresent);
        table.actualPlayingPlayers[seat] = plays;
        // A computer player short of the big blind loses the seat and its remaining chips; the
        // player only sits out and keeps the stack.
        if (!plays && seat != PLAYER_ID) table.playersTotal[seat] = EMPTY_SEAT;
    }
    if (CountSeats(table, IsInHand) < 2) return EndTable(table);
    // The flags are already those of the new hand, so the chip skips seats that have just dropped
    // out.
    SetDealer(table, GetNextPlayerId(table, table.gameChipPlayerId[ID_GAME_CHIP_D]));
    table.prepareNextGameStep = 2;
}

void StartNextHand(Table& table, Random& random) {
    InitCardsOrder(table, random);
    BeginHand(table, random);
}

} // namespace Quorvel::Casino::Poker
