/*
 * Adds up the chips of a table and tests its record for contradictions. Audit returns the text of
 * the first broken rule, and runs the checks on bets and hands only in a betting state.
 */
#include "poker/table/rules/audit.h"

#include "core/util/money.h"
#include "poker/table/rules/deck.h"
#include "poker/table/rules/pots.h"

#include <algorithm>
#include <bitset>

namespace Quorvel::Casino::Poker {

using namespace PokerDefs;

namespace {

std::int64_t Sum(const BySeat<std::int64_t>& amounts) {
    std::int64_t sum = 0;
    // A negative entry counts as zero, so it cannot cancel chips that another seat holds.
    for (std::int64_t amount : amounts) sum = Money::Add(sum, std::max<std::int64_t>(amount, 0));
    return sum;
}

} // namespace

std::int64_t ChipsOnTable(const Table& table) {
    return Money::Add(Money::Add(Sum(table.playersTotal), Sum(table.actualBet)), GetTotalPot(table));
}

std::string Audit(const Table& table) {
    if (!table.savedGame) return {};
    if (!IsSeated(table, PLAYER_ID) || std::ranges::min(table.playersTotal) < EMPTY_SEAT) return "a stack is negative";

    std::bitset<TOTAL_CARDS> cards;
    // A card listed twice leaves another one out, so the test for a full set also finds
    // duplicates.
    for (int card : table.cardsOrder) cards.set(card);
    if (!cards.all()) return "the deck lacks a card";

    if (!IsBettingState(table)) return {};
    if (Money::Add(Sum(table.actualBet), GetTotalPot(table)) != Sum(table.totalBet))
        return "bets and pots are not what the seats put in";
    if (CountSeats(table, IsInHand) == 0) return "nobody is in the hand";
    for (int seat = 0; seat < MAX_PLAYERS; ++seat) {
        if (!IsInHand(table, seat)) continue;
        if (!IsSeated(table, seat)) return "an empty seat is in the hand";
        // The mark and CanAct must be opposites for a seat in the hand, hence equality is the
        // error.
        if (table.allInFlag[seat] == CanAct(table, seat)) return "an all-in mark does not match its stack";
        if (!table.dealCardsFlag && GetSeatCards(table, seat).size() != HOLE_CARDS) return "a seat lacks its cards";
    }
    return {};
}

} // namespace Quorvel::Casino::Poker
