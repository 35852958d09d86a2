#include "poker/table/flow/showdown_script.h"

#include "poker/seats/dialogs/dialogs_script.h"
#include "poker/seats/rankings/hand_rankings_script.h"
#include "poker/seats/seat/players_controller_script.h"
#include "poker/table/flow/challenge_reports.h"
#include "poker/table/rules/hand_flow.h"

namespace Quorvel::Casino::Poker {

using namespace PokerDefs;

void ShowdownScript::ClearTheView() {
    scriptCards->HidePlayersCardsCombination();
    scriptHandRankings->HideHandRankingsList();
    scriptPlayers->HideAllWarnings();
}

Routine ShowdownScript::ShowdownCoroutine() {
    // 1. The rules decide who is paid. A hand won by its cards shows the winners' combination; one won because the
    //    others folded only pauses.
    Table& table = Record();
    ClearTheView();
    for (int steps = 0; steps < MAX_PLAYERS; ++steps) {
        const int seat = NextSeat(table.gameChipPlayerId[ID_GAME_CHIP_SB], steps);
        if (seat == PLAYER_ID || !IsInHand(table, seat)) continue;
        co_await scriptCards->ShowSeatCardsCoroutine(seat);
        co_await Seconds(DELAY_SHOWDOWN);
    }
    co_await Seconds(DELAY_END_OFF_BETTING_ROUND);
    ShowCards(table);
}

Routine ShowdownScript::EvaluationCoroutine() {
    Table& table = Record();
    const Payout payout = FindPayout(table);
    const bool banner = payout.combination != -1;
    ClearTheView();
    if (banner) {
        tableInfo->HideTableInfo();
        scriptDialogs->SetWinners(payout.combination, payout.kicker);
        scriptDialogs->ShowDialogWin();
        scriptCards->ShowWinnersCardsCombination(payout);
    }
    co_await Seconds(banner ? DURATION_DIALOG_SHOW * 2 + 1 : 1);

    // 2. The pot goes to the winners in the record first, then on the table. The hand is reported once, at its end.
    Pay(table, payout);
    const bool last = GetState(table) == State::End;
    if (last) {
        ReportHand(table);
        onHandPaid.Raise();
    }
    pot->StartRoutine(pot->MovePotToPlayersCoroutine(payout));
    co_await Seconds(2);

    // 3. The banner goes, and the table's information comes back.
    if (banner) {
        scriptDialogs->HideDialogWin();
        scriptCards->HideWinnersCardsCombination();
        co_await Seconds(DURATION_DIALOG_HIDE);
        tableInfo->ShowTableInfo();
    }
    co_await Seconds(last ? 1 : 2);
}

} // namespace Quorvel::Casino::Poker
