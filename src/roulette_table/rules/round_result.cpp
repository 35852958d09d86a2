/*
 * Sorts the positions that hold chips into won and lost for one number and sums both sides.
 */
#include "roulette_table/rules/round_result.h"

#include "core/util/money.h"
#include "roulette_table/rules/bet_table.h"

namespace Quorvel::Casino::RouletteTable {

RoundResult Settle(const BetTable& table, int number, bool american) {
    RoundResult result{.bet = table.Stake()};
    for (int position : table.Positions()) {
        // The whole pile of a position wins or loses together, so each position enters just one of
        // the lists, once.
        const int64_t stake = table.StakeOn(position);
        if (Bets::IsSelectedFieldNumber(position, number, american)) {
            result.wonPositions.push_back(position);
            result.winValue = Money::Add(result.winValue, Bets::GetWinValue(position, stake));
        } else {
            result.lostPositions.push_back(position);
            result.lostValue += stake;
        }
    }
    return result;
}

} // namespace Quorvel::Casino::RouletteTable
