/*
 * Passes the bets to the challenge hooks: the whole stake once, then three calls for each occupied
 * position. An empty table reports nothing, not even the strategy.
 */
#include "roulette_table/rules/bet_reports.h"

#include "core/defs/games_defs.h"
#include "core/records/roulette_player_data.h"
#include "core/services/challenge_hooks.h"
#include "roulette/rules/strategy_kinds.h"
#include "roulette_table/rules/bet_table.h"

namespace Quorvel::Casino::RouletteTable {

using namespace ChallengeHooks;
using GamesDefs::ID_GAME_ROULETTE;

void ReportBetsToChallenges(const BetTable& bets, const RoulettePlayerData& record, std::int64_t total) {
    if (bets.IsEmpty()) return;
    const std::vector<int> positions = bets.Positions();
    BetInRoulette(bets.Stake());
    for (int position : positions) {
        BetInRoulette();
        BetInRoulette(BetPosition{position});
        BetInRoulette(BetPosition{position}, bets.StakeOn(position));
    }
    // The total must still include the stake. With 300 and 200 on two positions and a total of
    // 500, the first all-in hook fires but the single-position one does not.
    if (bets.Stake() == total) {
        PlayAllIn(ID_GAME_ROULETTE);
        if (positions.size() == 1) BetAllInInRoulette(BetPosition{positions.front()});
    }
    if (record.strategyActive && record.selectedStrategy == Roulette::STRATEGY_MARTINGALE)
        SpinInRouletteWithMartingaleStrategy();
}

} // namespace Quorvel::Casino::RouletteTable
