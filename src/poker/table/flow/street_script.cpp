/*
 * Plays the steps of a street that surround the players' turns. The rules functions change the
 * shared record, and the routines then show the outcome through the seats, the deck, the pot and
 * the controls. The table's main routine awaits each of these steps to its end before it asks for
 * the next.
 */
#include "poker/table/flow/street_script.h"

#include "poker/seats/controls/game_controls.h"
#include "poker/seats/seat/player_script.h"
#include "poker/seats/seat/players_controller_script.h"
#include "poker/seats/sounds_script.h"
#include "poker/table/rules/betting.h"
#include "poker/table/rules/hand_flow.h"

namespace Quorvel::Casino::Poker {

using namespace PokerDefs;

Routine StreetScript::PostBlindCoroutine() {
    Table& table = Record();
    // Read before PostBlind changes the record: with no blind posted this is the small one, which
    // also resets the pot's display.
    const bool small = table.blindsPosted == 0;
    if (small) {
        pot->InitPot();
        controls->ShowHandRankingsBtn(false);
    }
    const Action blind = PostBlind(table);
    sounds->PlaySoundCall();
    Seat(blind.seat).BetChips(table.actualBet[blind.seat], table.playersTotal[blind.seat]);
    if (blind.allIn) scriptPlayers->ShowAllInWarningForced(blind.seat);
    co_await Seconds(small ? 0.5f : 0.4f);
    if (!small && CanAct(table, PLAYER_ID) && !table.tutorial) controls->ShowGameControlsIndirect();
}

Routine StreetScript::DealHoleCardCoroutine() {
    co_await dealing->LiftCardsAnimation();
    co_await dealing->DealCardCoroutine(DealHoleCard(Record()));
}

Routine StreetScript::BurnCardCoroutine() {
    if (!dealing->HoldsDeck()) co_await Seconds(1);
    co_await dealing->DiscardCardCoroutine(BurnBeforeStreet(Record()));
}

Routine StreetScript::DealCommunityCardCoroutine() {
    co_await dealing->LiftCardsAnimation();
    co_await dealing->DealCardCoroutine(DealCommunityCard(Record()));
}

Routine StreetScript::StartBettingRoundCoroutine() {
    Table& table = Record();
    // When the board runs out without betting, the deck stays lifted and the pause is skipped
    // after the flop and turn. The river is left out, as no card follows it. StartBettingRound
    // runs either way, since the record has to move on.
    const bool boardRunsOut =
        IsFastDealingCommunityCards(table) && (GetState(table) == State::Flop || GetState(table) == State::Turn);
    if (!boardRunsOut) {
        if (dealing->HoldsDeck()) co_await dealing->PlaceCardsAnimation();
        co_await Seconds(0.5f);
    }
    scriptCards->CheckPlayersCombination();
    StartBettingRound(table);
}

Routine StreetScript::EndOfBettingRoundCoroutine() {
    Table& table = Record();
    if (CountSeats(table, IsInHand) < 2 || GetState(table) == State::River) controls->HideGameControlsIndirect();
    co_await (IsFastDealingCommunityCards(table) ? NextFrame() : Seconds(DELAY_END_OFF_BETTING_ROUND));
    scriptPlayers->HideWarnings(false);

    // Copied before EndOfBettingRound changes the record: the old bets drive the flight into the
    // pot, and a stack that differs from its copy gets its label renewed.
    const BySeat<std::int64_t> bets = table.actualBet;
    const BySeat<std::int64_t> stacks = table.playersTotal;
    EndOfBettingRound(table);
    for (int seat = 0; seat < MAX_PLAYERS; ++seat) {
        if (IsInHand(table, seat)) Seat(seat).HideAction();
        if (table.playersTotal[seat] != stacks[seat]) Seat(seat).UpdateTotal(table.playersTotal[seat]);
    }
    co_await pot->SendBetsToPotCoroutine(bets);
}

} // namespace Quorvel::Casino::Poker
