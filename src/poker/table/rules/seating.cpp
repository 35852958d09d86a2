/*
 * Fits the poker table to the player's chips: it carries wins and losses over to the wallet, takes
 * the wallet's chips as the stack, and builds a new table around that stack. `settledTotal` is the
 * stack at the last exchange, so its distance from the current stack is what the wallet has yet to
 * learn. `SitDown` settles first, then takes the total, then seats opponents.
 */
#include "poker/table/rules/seating.h"

#include "core/util/money.h"
#include "poker/table/rules/computer_player.h"
#include "poker/table/rules/dealer_draw.h"
#include "poker/table/rules/hand_flow.h"

#include <algorithm>
#include <utility>

namespace Quorvel::Casino::Poker {

using namespace PokerDefs;

namespace {

int TableSize(const Table& table, int numberOfPlayers) {
    return table.tutorial ? 2 : std::clamp(numberOfPlayers, 2, MAX_PLAYERS);
}

void SeatComputerPlayer(Table& table, Random& random) {
    // The player's own seat is taken, so at least one draw is made. The loop needs a free seat to
    // end; `SeatNewTable` empties the others beforehand.
    int seat = PLAYER_ID;
    while (IsSeated(table, seat)) seat = random.Range(PLAYER_ID + 1, MAX_PLAYERS);
    const float sign = table.tutorial || random.Range(0, 2) == 0 ? 1 : -1;
    const float share = sign * random.Range(0.f, AI_TOTAL_MAX_MULTIPLIER);
    table.playersTotal[seat] = GetComputerTotal(table.playersTotal[PLAYER_ID], share);
    table.playersType[seat] = DrawPlayerType(random);
}

} // namespace

bool Settle(Table& table, Wallet wallet) {
    const std::int64_t stack = table.playersTotal[PLAYER_ID];
    const std::int64_t change = stack - std::exchange(table.settledTotal, stack);
    wallet.Settle(Currency::Chips, change, "poker table");
    return change != 0;
}

void TakeTotal(Table& table, std::int64_t playerTotal) {
    const bool inPlay = IsHandInPlay(table) && IsInHand(table, PLAYER_ID);
    if (inPlay && table.allInFlag[PLAYER_ID]) return;
    std::int64_t& stack = table.playersTotal[PLAYER_ID];
    // Read before `settledTotal` is overwritten. With 200 bet and not yet settled, a total of
    // 1,000 gives a stack of 800.
    const std::int64_t unsettled = stack - table.settledTotal;
    table.settledTotal = playerTotal;
    stack = std::max<std::int64_t>(Money::Add(playerTotal, unsettled), 0);
    if (inPlay && stack == 0) table.allInFlag[PLAYER_ID] = true;
}

std::int64_t GetBigBlindValue(std::int64_t stack) {
    // Dividing first keeps whole hundreds: 25,999 gives 200, and anything under 10,000 falls back
    // to `MIN_BET`.
    return std::max(stack / 10'000 * 100, MIN_BET);
}

std::int64_t GetComputerTotal(std::int64_t playerStack, float share) {
    const std::int64_t exact = Money::Truncate((1 + share) * float(playerStack));
    // An excess of exactly 50 rounds down: 1,250 becomes 1,200, while 1,251 becomes 1,300.
    const std::int64_t excess = exact % MIN_BET;
    return std::max(Money::Add(exact - excess, excess > MIN_BET / 2 ? MIN_BET : 0), MIN_TOTAL);
}

bool SitDown(Table& table, Wallet wallet, int numberOfPlayers, Random& random) {
    std::int64_t& stack = table.playersTotal[PLAYER_ID];
    if (table.tutorial && IsHandInPlay(table)) stack = Money::Add(stack, table.totalBet[PLAYER_ID] - table.winPot);
    Settle(table, wallet);

    const bool resumes =
        table.savedGame && !table.tutorial && table.actualTotalPlayers == TableSize(table, numberOfPlayers);
    // Leaves the old hand before `TakeTotal`, which would otherwise return early for a player who
    // was all-in.
    if (!resumes) SetState(table, State::Init);
    TakeTotal(table, wallet.Chips());
    if (!resumes) SeatNewTable(table, numberOfPlayers, random);
    return !resumes;
}

void SeatNewTable(Table& table, int numberOfPlayers, Random& random) {
    ClearTable(table);
    SetState(table, State::Init);
    table.savedGame = false;
    table.gameChipPlayerId.fill(NO_SEAT);
    table.actualTotalPlayers = TableSize(table, numberOfPlayers);
    table.bigBlindValue = GetBigBlindValue(table.playersTotal[PLAYER_ID]);

    std::fill(table.playersTotal.begin() + 1, table.playersTotal.end(), EMPTY_SEAT);
    for (int seated = 1; seated < table.actualTotalPlayers; ++seated) SeatComputerPlayer(table, random);
    for (int seat = 0; seat < MAX_PLAYERS; ++seat) table.actualPlayingPlayers[seat] = table.playersTotal[seat] > 0;
    // A player without chips facing a single opponent leaves one seat in the hand; the state then
    // stays `Init` and no draw begins.
    if (CountSeats(table, IsInHand) >= 2) InitInitialDraw(table, random);
}

void PrepareNextGameWithPlayer(Table& table, Random& random) {
    table.actualPlayingPlayers[PLAYER_ID] = true;
    InitInitialDraw(table, random);
}

} // namespace Quorvel::Casino::Poker
