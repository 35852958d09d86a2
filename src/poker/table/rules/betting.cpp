/*
 * Moves the chips and the turns of a betting round, with all state kept in the Table. PostBlind
 * runs twice, StartBettingRound picks the opener, AskForAction opens the turn, MakeAction carries
 * out one decision, and NextPlayerTurn passes the turn on or sets endOfBettingFlag. Blinds, calls
 * and raises all go through Commit, which keeps stacks, bets and totals in step, the balance that
 * Audit checks.
 */
#include "poker/table/rules/betting.h"

#include "core/util/money.h"
#include "engine/base/console.h"
#include "poker/table/rules/deck.h"

#include <algorithm>

namespace Quorvel::Casino::Poker {

using namespace PokerDefs;

namespace {

Action Commit(Table& table, int seat, DirectAction action, std::int64_t amount) {
    // A seat pays at most its stack: asked for 50 with 30 left, it puts in 30 and is marked all-in
    // below.
    amount = std::min(amount, table.playersTotal[seat]);
    table.playersTotal[seat] -= amount;
    table.actualBet[seat] = Money::Add(table.actualBet[seat], amount);
    table.totalBet[seat] = Money::Add(table.totalBet[seat], amount);
    table.highestPlayersBet = std::max(table.highestPlayersBet, table.actualBet[seat]);
    table.allInFlag[seat] = table.playersTotal[seat] == 0;
    if (table.allInFlag[seat] && amount > 0) Console::Line("playerId: {} > ALL IN", seat);
    return {seat, action, amount, table.allInFlag[seat]};
}

Action SmallBlindBet(Table& table) {
    return Commit(table, table.gameChipPlayerId[ID_GAME_CHIP_SB], DirectAction::Bet, table.bigBlindValue / 2);
}

Action BigBlindBet(Table& table) {
    return Commit(table, table.gameChipPlayerId[ID_GAME_CHIP_BB], DirectAction::Bet, table.bigBlindValue);
}

Action Fold(Table& table, int seat) {
    table.actualPlayingPlayers[seat] = false;
    table.foldFlag[seat] = true;
    // GetSeatCards returns a separate list, so DiscardCard can clear each card's owner while the
    // loop runs.
    for (int card : GetSeatCards(table, seat)) DiscardCard(table, card);
    return {seat, DirectAction::Fold};
}

bool IsBettingClosed(const Table& table) {
    // One seat with chips left may still owe a call to an all-in bet, so the round closes only
    // once nobody owes.
    return CountSeats(table, IsInHand) < 2 || (CountSeats(table, CanAct) < 2 && CountSeats(table, Owes) == 0);
}

/// Until somebody bets, every seat has one turn; after that the round goes on while a seat owes.
int FindNextToAct(const Table& table) {
    if (CountSeats(table, Owes) > 0) return GetNextPlayerTurnId(table, table.actualPlayerId);
    // Before the flop the big blind counts as the opening bet and not as a raise. If everybody
    // just calls it, the search below still reaches the big blind's seat, the last one before the
    // opener.
    const std::int64_t openingBet = GetState(table) == State::PreFlop ? table.bigBlindValue : 0;
    if (table.highestPlayersBet > openingBet) return NO_SEAT;
    for (int seat = NextSeat(table.actualPlayerId); seat != table.startRoundPlayerId; seat = NextSeat(seat))
        if (CanAct(table, seat)) return seat;
    return NO_SEAT;
}

void GiveTurn(Table& table, int seat) {
    table.waitingForPlayersTurn = table.madeAction = false;
    // When the round ends, actualPlayerId keeps the seat that had the turn last.
    table.endOfBettingFlag = seat == NO_SEAT || IsBettingClosed(table);
    if (!table.endOfBettingFlag) table.actualPlayerId = seat;
}

} // namespace

Action PostBlind(Table& table) {
    return table.blindsPosted++ == 0 ? SmallBlindBet(table) : BigBlindBet(table);
}

void StartBettingRound(Table& table) {
    const bool preFlop = GetState(table) == State::PreFlop;
    const int opener =
        preFlop ? NextSeat(table.gameChipPlayerId[ID_GAME_CHIP_BB]) : table.gameChipPlayerId[ID_GAME_CHIP_SB];
    table.dealCardsFlag = false;
    // Set before GiveTurn, which counts the seats that owe. The full big blind applies even if its
    // seat could post only part of it: with 30 posted of 50, the others still owe up to 50.
    table.highestPlayersBet = preFlop ? table.bigBlindValue : 0;
    table.startRoundPlayerId = opener;
    GiveTurn(table, CanAct(table, opener) ? opener : GetNextPlayerTurnId(table, opener));
}

void NextPlayerTurn(Table& table) {
    GiveTurn(table, FindNextToAct(table));
}

void AskForAction(Table& table) {
    table.waitingForPlayersTurn = true;
}

bool IsAskedToAct(const Table& table, int seat) {
    return IsBettingState(table) && table.actualPlayerId == seat && table.waitingForPlayersTurn && !table.madeAction;
}

std::int64_t GetMaxBetRaiseValue(const Table& table, int seat) {
    std::int64_t cover = 0;
    for (int other = 0; other < MAX_PLAYERS; ++other)
        if (other != seat && IsInHand(table, other))
            cover = std::max(cover, Money::Add(table.playersTotal[other], table.actualBet[other]));
    // What the seat has already bet counts toward the cover. If the deepest rival has 300 in stack
    // and bet together and this seat has bet 20, it can add 280 at most, or its stack if that is
    // smaller.
    return std::clamp<std::int64_t>(cover - table.actualBet[seat], 0, table.playersTotal[seat]);
}

BetLimits GetBetLimits(const Table& table, int seat) {
    return {table.bigBlindValue, table.highestPlayersBet, table.actualBet[seat], table.playersTotal[seat],
            GetMaxBetRaiseValue(table, seat)};
}

std::optional<Action> MakeAction(Table& table, int seat, Decision decision) {
    if (!IsAskedToAct(table, seat) || decision.action == DirectAction::None) return {};
    const BetLimits limits = GetBetLimits(table, seat);
    if (decision.action == DirectAction::Check && limits.Owes()) return {};

    // From here IsAskedToAct is false, so a second decision in the same turn is refused.
    table.madeAction = true;
    if (decision.action == DirectAction::Fold) return Fold(table, seat);
    const bool raising = decision.action == DirectAction::Raise || decision.action == DirectAction::Bet;
    // Compared after the cap to the stack: a raise to 100 with 30 left and 40 owed comes to 30,
    // which does not exceed 40, so it goes on as a call for 30.
    if (raising && std::min(decision.betRaiseValue, limits.stack) > limits.Owed())
        return Commit(table, seat, limits.highestBet > 0 ? DirectAction::Raise : DirectAction::Bet,
                      decision.betRaiseValue);
    if (limits.Owes()) return Commit(table, seat, DirectAction::Call, limits.Owed());
    return Action{seat, DirectAction::Check};
}

std::optional<Decision> ResolveIndirectAction(const Table& table, IndirectAction chosen) {
    if (chosen == IndirectAction::None) return {};
    // With nothing owed, any choice becomes a check, even one that would fold or call.
    if (!GetBetLimits(table, PLAYER_ID).Owes()) return Decision{DirectAction::Check};
    if (chosen == IndirectAction::Check) return {};
    return Decision{chosen == IndirectAction::CallAny ? DirectAction::Call : DirectAction::Fold};
}

} // namespace Quorvel::Casino::Poker
