/*
 * Passes on to the challenges and the piggy bank what the record says about the player's own seat,
 * without changing the table. The functions remember nothing between calls, so each event must be
 * reported exactly once.
 */
#include "poker/table/flow/challenge_reports.h"

#include "core/defs/games_defs.h"
#include "core/services/challenge_hooks.h"
#include "core/services/the.h"
#include "poker/table/rules/pots.h"

namespace Quorvel::Casino::Poker {

using namespace PokerDefs;
using GamesDefs::ID_GAME_POKER;

void ReportBlind(const Table& table) {
    if (table.gameChipPlayerId[ID_GAME_CHIP_SB] == PLAYER_ID) ChallengeHooks::BeBlindInPoker(0);
    if (table.gameChipPlayerId[ID_GAME_CHIP_BB] == PLAYER_ID) ChallengeHooks::BeBlindInPoker(1);
}

void ReportAction(const Table& table, const Action& action) {
    if (action.seat != PLAYER_ID) return;
    // A fold before any chip was bet adds nothing.
    if (action.action == DirectAction::Fold && table.totalBet[PLAYER_ID] >= 1)
        The::PlayerManager().AddChipsToPiggyBank(table.totalBet[PLAYER_ID]);
    // Reported on top of the action itself, so an all-in raise counts both as an all-in and as
    // function 1.
    if (action.allIn) ChallengeHooks::PlayAllIn(ID_GAME_POKER);
    switch (action.action) {
    case DirectAction::Fold: return ChallengeHooks::UseFunctionInPoker(0);
    case DirectAction::Raise: return ChallengeHooks::UseFunctionInPoker(1);
    case DirectAction::Call: return ChallengeHooks::UseFunctionInPoker(2);
    case DirectAction::Check: return ChallengeHooks::UseFunctionInPoker(3);
    default: return;
    }
}

void ReportHand(const Table& table) {
    const HandResult result = GetHandResult(table);
    // Winning and losing are tested separately, so a result with both a won pot and a net loss
    // reports both.
    if (result.won) {
        ChallengeHooks::WinInGame(ID_GAME_POKER, result.winPot);
        ChallengeHooks::WinInPoker();
        // With -1 there is no combination to name, and just the plain win counts.
        if (result.combination != -1) ChallengeHooks::WinInPokerWithCombination(result.combination);
    }
    if (result.netLoss > 0) {
        The::PlayerManager().AddChipsToPiggyBank(result.netLoss);
        ChallengeHooks::LoseInGame(ID_GAME_POKER, result.netLoss);
    }
}

} // namespace Quorvel::Casino::Poker
