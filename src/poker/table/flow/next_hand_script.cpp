#include "poker/table/flow/next_hand_script.h"

#include "poker/seats/controls/game_controls.h"
#include "poker/seats/dialogs/dialogs_script.h"
#include "poker/seats/rankings/hand_rankings_script.h"
#include "poker/seats/seat/player_script.h"
#include "poker/seats/seat/players_controller_script.h"
#include "poker/table/flow/challenge_reports.h"
#include "poker/table/rules/hand_flow.h"

namespace Quorvel::Casino::Poker {

using namespace PokerDefs;

void NextHandScript::ShowPlayersOrder(bool instant) {
    BySeat<int> order = GetPlayersOrder(Record());
    if (presence->IsRemoved()) order[PLAYER_ID] = -1;
    m_playerLeads = order[PLAYER_ID] == 0;
    scriptPlayers->SetPlayersOrderChips(order, instant);
}

Routine NextHandScript::ClearTableCoroutine() {
    ClearTable(Record());
    scriptCards->MoveCardsToStack();
    scriptHandRankings->HideAll();
    co_await Seconds(0.5f);
}

Routine NextHandScript::SeatNextHandCoroutine() {
    // 1. The rules seat the next hand: who is present, who has chips, who sits it out. Each seat shows the result.
    Table& table = Record();
    const BySeat<std::int64_t> stacks = table.playersTotal;
    presence->CheckChips();
    SeatNextHand(table, presence->IsPresent());
    for (int seat = 0; seat < MAX_PLAYERS; ++seat) {
        if (stacks[seat] == EMPTY_SEAT) continue;
        Seat(seat).HideAction();
        IsInHand(table, seat) ? Seat(seat).ShowPlayer() : Seat(seat).HidePlayer();
        if (!IsSeated(table, seat)) scriptPlayers->DeactivatePlayer(seat);
    }
    // 2. The order of the stacks; the player's rise to the lead is told once the chips have moved.
    const bool ledBefore = m_playerLeads;
    ShowPlayersOrder(false);

    // 3. A table at rest gathers its chips; otherwise the blinds are reported and the stacks move to their seats.
    if (GetNextStep(table) == Step::Rest) {
        gameChips->MoveGameChipsToDefaultPos();
        controls->DeselectIndirectControl();
        co_return;
    }
    ReportBlind(table);
    co_await Seconds(PlayerScript::DURATION_DARK_EFFECT);
    gameChips->MoveGameChipsToPlayers(true);
    if (m_playerLeads && !ledBefore) {
        co_await Seconds(0.25f);
        scriptDialogs->ChipLeaderAnimation();
        co_await Seconds(3);
    }
}

Routine NextHandScript::StartNextHandCoroutine(bool shuffle) {
    if (shuffle) {
        co_await dealing->ShuffleCardsAnimation();
        co_await Seconds(0.5f);
    }
    StartNextHand(Record(), Random::Stream("poker"));
}

} // namespace Quorvel::Casino::Poker
