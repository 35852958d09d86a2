/*
 * Plays the draw for the dealer's chip in steps: announce, deal card by card, compare, then show
 * the result. Each step applies the rules to the record and waits for the matching animation. What
 * one step needs from another is read from the record, as these routines share no state of their
 * own.
 */
#include "poker/table/flow/dealer_draw_script.h"

#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/ui/input.h"
#include "poker/seats/dialogs/dialogs_script.h"
#include "poker/seats/seat/player_script.h"
#include "poker/seats/sounds_script.h"
#include "poker/table/flow/challenge_reports.h"
#include "poker/table/rules/dealer_draw.h"
#include "poker/table/rules/hand_flow.h"

namespace Quorvel::Casino::Poker {

using namespace PokerDefs;

Routine DealerDrawScript::DialogDelayCoroutine(float seconds) {
    // The frame is awaited before the touch is tested, so a tap in the frame that opened the
    // dialog does not close it. Taps while the scene is hidden do not count.
    for (; seconds > 0; seconds -= Time::Delta()) {
        co_await NextFrame();
        if (Input::TouchBegan() && !Owner().GetScene().IsHidden()) co_return;
    }
}

Routine DealerDrawScript::InitInitialDrawCoroutine() {
    // With cards already out, the shuffle is skipped and the announcement lasts 1.25 s instead of
    // 2 s.
    const bool fresh = Record().actualCard == 0;
    co_await Seconds(0.25f);
    if (fresh) {
        co_await dealing->ShuffleCardsAnimation();
        co_await Seconds(0.1f);
    }
    scriptDialogs->ShowDialogInitialDrawStart();
    co_await DialogDelayCoroutine(fresh ? 2 : 1.25f);
    scriptDialogs->HideDialogInitialDrawStart();
}

Routine DealerDrawScript::DealInitialDrawCardCoroutine() {
    co_await dealing->LiftCardsAnimation();
    // The record changes once the deck is in hand, so DealCardCoroutine finds the card's new place
    // there.
    const DealtCard dealt = DealInitialDrawCard(Record());
    co_await dealing->DealCardCoroutine(dealt);
    // Without a single winner the deck stays in hand for more cards.
    if (dealt.last && CheckInitialDrawOneWinner(Record())) co_await dealing->PlaceCardsAnimation();
}

Routine DealerDrawScript::FindHighestCardCoroutine() {
    Table& table = Record();
    // The pause is skipped just when round 0 already has its one winner. This is tested before
    // FindHighestCard works on the record.
    if (table.initialDrawRound > 0 || !CheckInitialDrawOneWinner(table)) co_await Seconds(0.5f);
    FindHighestCard(table);
    scriptCards->ShowDarkEffects();
    if (table.initialDrawComplete)
        ReportBlind(table);
    else
        co_await Seconds(1);
}

Routine DealerDrawScript::InitialDrawResultCoroutine() {
    Table& table = Record();
    CardScript& winningCard = scriptCards->Card(table.initialDrawResultCardId);
    const PlayerScript& dealer = Seat(table.gameChipPlayerId[ID_GAME_CHIP_D]);
    winningCard.BlinkCardLight(true, 2);
    winningCard.ShiftCardUp();
    scriptDialogs->ShowDialogInitialDrawWin(dealer.GetName(), dealer.GetNameColor());
    co_await DialogDelayCoroutine(2);

    sounds->PlaySoundHideBestCombination();
    // Lowered and unlit here because MoveCardsToStack makes no ShiftCardDown call.
    winningCard.ShiftCardDown();
    winningCard.HideCardLight();
    gameChips->MoveGameChipsToPlayers(false);
    co_await Seconds(1);
    scriptDialogs->HideDialogInitialDrawWin();
    co_await Seconds(0.5f);
    scriptCards->MoveCardsToStack();
    co_await Seconds(1);
    co_await dealing->ShuffleCardsAnimation();
    // Comes last, so the draw is closed in the record after its cards are back and shuffled.
    FinishInitialDraw(table, Random::Stream("poker"));
}

} // namespace Quorvel::Casino::Poker
