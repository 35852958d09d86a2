#include "poker/table/rules/pots.h"

#include "core/util/money.h"
#include "poker/table/rules/deck.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace Quorvel::Casino::Poker {

using namespace PokerDefs;

namespace {

/// Each seat that bets before the flop gets a pile, which grows by a chip in every round in which it bets.
void GrowPiles(Table& table) {
    int piles = 0;
    for (int seat = 0; seat < MAX_PLAYERS; ++seat) {
        if (table.actualBet[seat] == 0) continue;
        if (GetState(table) == State::PreFlop) table.potChipsPlayersPointer[seat] = piles++;
        if (table.potChipsPlayersPointer[seat] >= 0) ++table.potChipsPointer[seat];
    }
}

BestCards GetWinnersOfPotPart(const Table& table, int potPart) {
    BySeat<Hand> hands;
    for (int seat = 0; seat < MAX_PLAYERS; ++seat)
        if (table.playersPlayingForActualPots[potPart][seat]) hands[seat] = GetSeatHand(table, seat);
    return GetBestCards(hands);
}

void ShareOut(const Table& table, Payout& payout) {
    const auto count = std::ssize(payout.winners);
    std::int64_t odd = payout.total % count;
    for (int steps = 1; steps <= MAX_PLAYERS; ++steps) {
        const int seat = NextSeat(table.gameChipPlayerId[ID_GAME_CHIP_D], steps);
        if (std::ranges::count(payout.winners, seat)) payout.shares[seat] = payout.total / count + (odd-- > 0);
    }
}

} // namespace

std::int64_t GetTotalPot(const Table& table) {
    return std::accumulate(table.actualPots.begin(), table.actualPots.end(), std::int64_t{0}, Money::Add);
}

void SendBetsToPot(Table& table) {
    // At the end of a betting round the street's bets join the piles, and the pots are worked out afresh from what
    // each seat has put in over the whole hand.
    GrowPiles(table);
    table.actualBet.fill(0);
    table.highestPlayersBet = 0;
    table.actualPots.clear();
    table.playersPlayingForActualPots.clear();

    // 1. Each different amount put in by a seat still in the hand closes a pot: the main pot up to the smallest, a side
    //    pot for each step above it. A pot is played for by the seats that reached its level.
    std::set<std::int64_t> levels;
    for (int seat = 0; seat < MAX_PLAYERS; ++seat)
        if (IsInHand(table, seat) && table.totalBet[seat] > 0) levels.insert(table.totalBet[seat]);

    std::int64_t floor = 0;
    for (std::int64_t level : levels) {
        std::int64_t& pot = table.actualPots.emplace_back(0);
        BySeat<bool>& playing = table.playersPlayingForActualPots.emplace_back();
        for (int seat = 0; seat < MAX_PLAYERS; ++seat) {
            pot = Money::Add(pot, std::clamp(table.totalBet[seat], floor, level) - floor);
            playing[seat] = IsInHand(table, seat) && table.totalBet[seat] >= level;
        }
        floor = level;
    }
    // 2. Chips above the highest level, which no seat still in the hand has matched, go back to whoever put them in.
    for (int seat = 0; seat < MAX_PLAYERS; ++seat) {
        if (table.totalBet[seat] <= floor) continue;
        table.playersTotal[seat] = Money::Add(table.playersTotal[seat], table.totalBet[seat] - floor);
        table.totalBet[seat] = floor;
    }
}

Payout FindPayout(const Table& table) {
    // 1. A hand won by folds goes whole to the one seat left.
    Payout payout;
    if (CountSeats(table, IsInHand) < 2 || table.actualPots.empty()) {
        payout.winners = {GetNextPlayerId(table, PLAYER_ID)};
        payout.joinedPots = int(table.actualPots.size());
        payout.total = GetTotalPot(table);
    }
    // 2. Otherwise from the last side pot down: the best hand among its seats wins it, and the pots below join the same
    //    payout for as long as the same seats win them. The pots left over are paid at the next
    //    step, one payout at a time.
    for (int pot = int(table.actualPots.size()) - 1 - payout.joinedPots; pot >= 0; --pot) {
        const BestCards best = GetWinnersOfPotPart(table, pot);
        if (payout.joinedPots > 0 && best.winners != payout.winners) break;

        payout.winners = best.winners;
        payout.combination = GetSeatHand(table, best.winners.front()).combination;
        if (payout.kicker == NO_CARD) payout.kicker = best.kicker;
        payout.total = Money::Add(payout.total, table.actualPots[pot]);
        ++payout.joinedPots;
    }
    ShareOut(table, payout);
    return payout;
}

void Pay(Table& table, const Payout& payout) {
    table.actualPots.resize(table.actualPots.size() - payout.joinedPots);
    table.playersPlayingForActualPots.resize(table.actualPots.size());
    for (int seat : payout.winners)
        table.playersTotal[seat] = Money::Add(table.playersTotal[seat], payout.shares[seat]);
    table.winPot = Money::Add(table.winPot, payout.shares[PLAYER_ID]);
    if (!table.actualPots.empty()) return;

    SetState(table, State::End);
    table.prepareNextGameStep = 0;
    table.tutorial = false;
}

HandResult GetHandResult(const Table& table) {
    const std::int64_t own = table.totalBet[PLAYER_ID];
    const std::int64_t matched = *std::max_element(table.totalBet.begin() + 1, table.totalBet.end());
    HandResult result;
    result.won = table.winPot > std::max<std::int64_t>(own - matched, 0);
    result.winPot = table.winPot;
    result.netLoss = std::max<std::int64_t>(own - table.winPot, 0);
    if (result.won && CountSeats(table, IsInHand) > 1) result.combination = GetSeatHand(table, PLAYER_ID).combination;
    return result;
}

} // namespace Quorvel::Casino::Poker
