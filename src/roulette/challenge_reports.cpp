/*
 * Turns a round's net gain into a win or a loss given as a positive amount; a break-even round
 * reports nothing.
 */
#include "roulette/challenge_reports.h"

#include "core/defs/games_defs.h"
#include "core/services/challenge_hooks.h"

namespace Quorvel::Casino::Roulette {

using namespace ChallengeHooks;
using GamesDefs::ID_GAME_ROULETTE;

void ReportResultToChallenges(std::int64_t netGain) {
    if (netGain > 0) WinInGame(ID_GAME_ROULETTE, netGain);
    if (netGain < 0) LoseInGame(ID_GAME_ROULETTE, -netGain);
}

} // namespace Quorvel::Casino::Roulette
