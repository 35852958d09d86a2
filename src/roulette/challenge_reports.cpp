#include "roulette/challenge_reports.h"

#include "core/defs/games_defs.h"
#include "core/records/roulette_player_data.h"
#include "core/services/challenge_hooks.h"
#include "roulette/rules/strategy_kinds.h"
#include "roulette_table/rules/bet_table.h"

namespace Quorvel::Casino::Roulette {

using namespace ChallengeHooks;
using GamesDefs::ID_GAME_ROULETTE;

void ReportSpinToChallenges(const RouletteTable::BetTable& bets, const RoulettePlayerData& record, std::int64_t total) {
    if (bets.IsEmpty()) return;
    const std::vector<int> positions = bets.Positions();
    BetInRoulette(bets.Stake());
    for (int position : positions) {
        BetInRoulette();
        BetInRoulette(BetPosition{position});
        BetInRoulette(BetPosition{position}, bets.StakeOn(position));
    }
    if (bets.Stake() == total) {
        PlayAllIn(ID_GAME_ROULETTE);
        if (positions.size() == 1) BetAllInInRoulette(BetPosition{positions.front()});
    }
    if (record.strategyActive && record.selectedStrategy == STRATEGY_MARTINGALE) SpinInRouletteWithMartingaleStrategy();
}

void ReportResultToChallenges(std::int64_t netGain) {
    if (netGain > 0) WinInGame(ID_GAME_ROULETTE, netGain);
    if (netGain < 0) LoseInGame(ID_GAME_ROULETTE, -netGain);
}

} // namespace Quorvel::Casino::Roulette
