/*
 * Runs one seat's turn, from asking the rules for an action to showing what was done. Computer
 * decisions, choices ticked ahead, button presses and the fold on a timeout all meet in Act, which
 * lets the rules accept or refuse the decision before anything is reported or shown. The player's
 * routine does not receive the press directly: it watches madeAction in the shared record, so it
 * goes on once the rules have taken an action.
 */
#include "poker/table/flow/turn_script.h"

#include "poker/seats/controls/game_controls.h"
#include "poker/seats/seat/player_script.h"
#include "poker/seats/seat/players_controller_script.h"
#include "poker/seats/sounds_script.h"
#include "poker/table/flow/challenge_reports.h"
#include "poker/table/rules/computer_player.h"

namespace Quorvel::Casino::Poker {

using namespace PokerDefs;
using Bubble = PlayerScript::ActionType;

Routine TurnScript::NextPlayerTurnCoroutine() {
    const int seat = Record().actualPlayerId;
    co_await Seconds(0.5f);
    AskForAction(Record());
    co_await (seat == PLAYER_ID ? PlayersTurnCoroutine() : DecisionMakingCoroutine(seat));
    co_await Seconds(0.5f);
}

Routine TurnScript::DecisionMakingCoroutine(int seat) {
    // While a computer seat thinks, a player who can still act is offered the choices for their
    // own coming turn.
    if (CanAct(Record(), PLAYER_ID) && !Record().tutorial) controls->ShowGameControlsIndirect();
    Seat(seat).SetActivePlayer(true);
    Seat(seat).ShowAction(Bubble::Waiting);
    co_await Seconds(Random::Stream("poker").Range(0.5f, 2.f));
    Act(seat, Decide(Record(), Random::Stream("poker")));
}

// Hidden controls count as no choice. A visible tick is resolved against the record as it stands
// at the call, so the answer can change between two calls.
std::optional<Decision> TurnScript::GetPreselection() const {
    return ResolveIndirectAction(Record(),
                                 controls->IsIndirectShown() ? controls->Preselected() : IndirectAction::None);
}

Routine TurnScript::PlayersTurnCoroutine() {
    // 1. The player's seat lights up, with its clock running except in the tutorial.
    const Table& table = Record();
    const bool timed = !table.tutorial;
    PlayerScript& seat = Seat(PLAYER_ID);
    seat.HideAction();
    if (timed) seat.SetActivePlayer(true);

    // 2. A choice ticked ahead of the turn is played after a short pause, as if by hand.
    if (GetPreselection()) co_await Seconds(DELAY_PLAYERS_AUTO_TURN);
    // Asked again after the pause, because the player may have changed or cleared the tick
    // meanwhile. If nothing is left, the turn carries on with the direct actions.
    if (const auto chosen = GetPreselection()) Act(PLAYER_ID, *chosen);

    // 3. Otherwise the direct actions come up, and the turn waits for one or for the clock.
    if (!table.madeAction) {
        // The two sets of controls are not shown together: the advance choices get time to slide
        // out before the direct ones come up.
        if (controls->IsIndirectShown()) {
            controls->HideGameControlsIndirect();
            co_await Seconds(DURATION_GAME_CONTROLS_HIDE);
        }
        controls->ShowGameControlsDirect(GetBetLimits(table, PLAYER_ID));
        if (table.tutorial) tutorial->ShowHint(GetState(table));
        // The clock ends the wait only in a timed turn, so a tutorial turn lasts until an action
        // is made.
        co_await Until([&] { return table.madeAction || (timed && seat.IsWaitingCounterEnd()); });
    }
    // 4. A turn that ran out folds, and the player is taken to be away.
    if (!table.madeAction) {
        // The wait may have ended with either event, so madeAction is tested before folding; a
        // press accepted in time is kept even if the clock has run out too.
        Act(PLAYER_ID, {DirectAction::Fold});
        presence->AwayFromKeyboard();
    }
    co_await AfterPlayersTurnCoroutine();
}

Routine TurnScript::AfterPlayersTurnCoroutine() {
    if (Record().tutorial) tutorial->HideHint(GetState(Record()));
    scriptPlayers->HideWarnings(false);
    if (controls->IsDirectShown()) {
        controls->HideGameControlsDirect();
        co_await Seconds(DURATION_GAME_CONTROLS_HIDE);
    }
}

void TurnScript::PressedAction(DirectAction action, std::int64_t betRaiseValue) {
    Act(PLAYER_ID, {action, betRaiseValue});
}

// Does nothing unless the direct controls are already up, so a change of the stack renews the bet
// limits without opening the controls early.
void TurnScript::RefreshControls() {
    if (!IsAskedToAct(Record(), PLAYER_ID) || !controls->IsDirectShown()) return;
    controls->ShowGameControlsDirect(GetBetLimits(Record(), PLAYER_ID));
}

void TurnScript::Act(int seat, Decision decision) {
    // An empty result means the rules refused the decision, as with a press outside the player's
    // turn. Nothing is then reported or drawn.
    const std::optional<Action> action = MakeAction(Record(), seat, decision);
    if (!action) return;
    ReportAction(Record(), *action);
    ShowAction(*action);
}

void TurnScript::ShowAction(const Action& action) {
    PlayerScript& seat = Seat(action.seat);
    // A bet that lies in front of the seat keeps the bubble's place.
    const auto say = [&](Bubble word) {
        Record().actualBet[action.seat] == 0 ? seat.ShowAction(word) : seat.HideWaitingInfoText();
    };
    seat.SetActivePlayer(false);
    // After a fold or an all-in the player has no further turn in this hand to choose for.
    if (action.seat == PLAYER_ID && !CanAct(Record(), PLAYER_ID)) controls->HideGameControlsIndirect();

    switch (action.action) {
    case DirectAction::Fold:
        sounds->PlaySoundFold();
        if (action.seat == PLAYER_ID) scriptCards->HidePlayersCardsCombination();
        scriptCards->FoldCards(action.seat);
        scriptPlayers->HideWarning(action.seat);
        seat.HidePlayer();
        return say(Bubble::Fold);
    case DirectAction::Check: sounds->PlaySoundCheck(); return say(Bubble::Check);
    case DirectAction::Call: sounds->PlaySoundCall(); return ShowChipsPutIn(action);
    default: sounds->PlaySoundBetRaise(); return ShowChipsPutIn(action);
    }
}

void TurnScript::ShowChipsPutIn(const Action& action) {
    const Table& table = Record();
    const int seat = action.seat;
    Seat(seat).BetChips(table.actualBet[seat], table.playersTotal[seat]);
    Seat(seat).HideAction();
    // A plain call raises nothing, so it just clears the seat's warning. An all-in call goes on to
    // the line below and is announced.
    if (action.action == DirectAction::Call && !action.allIn) return scriptPlayers->HideWarning(seat);
    // The amount is how far the seat's bet lies above the player's: with 200 against 50 it is 150.
    // For the player's own seat it is 0, and the last argument is false.
    scriptPlayers->ShowWarning(seat, table.actualBet[seat] - table.actualBet[PLAYER_ID], action.allIn,
                               seat != PLAYER_ID && CanAct(table, PLAYER_ID));
}

} // namespace Quorvel::Casino::Poker
