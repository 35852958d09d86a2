#include "blackjack/table/turns.h"

#include "blackjack/rules/hand_rules.h"
#include "blackjack/rules/seat_rules.h"
#include "blackjack/rules/turn_rules.h"
#include "blackjack/table/blackjack_controller.h"
#include "blackjack/table/tutorial.h"
#include "core/services/challenge_hooks.h"
#include "core/util/format.h"

#include <algorithm>

namespace Quorvel::Casino::Blackjack {
namespace {

using Decision = BlackjackController::Decision;

Random& Rng() {
    return Random::Stream("blackjack");
}

HelperBlackjack& Helper() {
    return *HelperBlackjack::Self;
}

/// The human's answer as a move; no answer (a turn out of time) stands.
Move ToMove(Decision decision) {
    switch (decision) {
    case Decision::Hit: return Move::Hit;
    case Decision::DoubleDown: return Move::DoubleDown;
    case Decision::Split: return Move::Split;
    default: return Move::Stand;
    }
}

} // namespace

Routine TurnsBlackjack::OfferInsurance() {
    Round& round = game.round;
    for (const HandRef ref : PlayerHands(round)) {
        PlayerBlackjack& seat = game.Seat(ref.seat);
        if (!AsksInsurance(round, ref.seat, seat.Money())) continue;
        game.ActivePlayer = seat;
        co_await ActivateSeat(seat, true, false);
        // A computer player thinks a moment and tosses a coin; the human answers the bubble over the ace while the
        // turn's time runs, and a turn that runs out closes the bubble as a No.
        bool insure = false;
        if (seat.IsAI()) {
            co_await Seconds(Rng().Range(TIMES.aiDelayMin, TIMES.aiDelayMax));
            insure = BotInsures(Rng());
        } else {
            game.activePlayerId = seat.id;
            decision = Decision::None;
            Helper().CreateBubble(
                "insure", "insure_message", game.dealer->LeftHand->cards[0]->Owner(),
                [this] { decision = Decision::Insure; }, [this] { decision = Decision::Decline; }, "info_insurance",
                false);
            StartTimer(seat);
            co_await Until([this] { return decision != Decision::None; });
            insure = decision == Decision::Insure;
            decision = Decision::None;
        }
        if (insure) {
            const std::int64_t insurance = Insure(round, ref.seat, game.purse);
            co_await seat.insuranceBetField->PlaceFromRack(seat.Rack(), insurance, true, false);
        }
        game.topBar->timer->Stop();
        co_await ActivateSeat(seat, false, false);
    }
    // The dealer checks for a ten in the hole next.
    game.ActivePlayer = game.dealer.Get();
}

Routine TurnsBlackjack::PlayTurns() {
    // The hand after each is asked for only once it has played: a split adds its right hand behind it.
    for (std::optional<HandRef> ref = FirstHand(game.round); ref && !ref->IsDealer(); ref = NextHand(game.round, *ref))
        co_await PlayTurn(*ref);
    game.ActivePlayer = {};
}

Routine TurnsBlackjack::ActivateSeat(PlayerBlackjack& seat, bool left, bool right) {
    game.SetGameState(BlackjackController::GameStates::Waiting);
    // The slot that plays lies over the other one.
    if (seat.right) {
        const int top = std::max(seat.left->SiblingIndex(), seat.right->SiblingIndex());
        (left ? *seat.left : *seat.right).SetSiblingIndex(top);
    }
    if (seat.RightHand && seat.HasSplit()) seat.RightHand->StartRoutine(seat.RightHand->Activate(right));
    co_await seat.LeftHand->Activate(left);
    seat.ActiveHand = right && seat.RightHand ? seat.RightHand : seat.LeftHand;
}

void TurnsBlackjack::StartTimer(PlayerBlackjack& seat) {
    if (TutorialActive() || seat.type == PlayerBlackjack::Types::Dealer) return;
    const std::string name = seat.IsHuman() ? Localize("your_turn") : seat.textName->Text();
    PlayerBlackjack* target = &seat;
    game.topBar->timer->Run(
        name, [this, target] { TimedOut(*target); }, [](float rate) { Helper().FlashNoButton(rate); });
}

void TurnsBlackjack::TimedOut(PlayerBlackjack& seat) {
    seat.Timeout = true;
    if (Helper().HasActiveBubble() && !seat.CanSplit()) Helper().CloseActiveBubble();
}

void TurnsBlackjack::Decide(Decision choice) {
    if (!game.MayDecide()) return;
    decision = choice;
    waitingForDecision = false;
}

Routine TurnsBlackjack::PlayTurn(HandRef ref) {
    // 1. A hand settled already (a blackjack that was paid) has no turn, and once every hand is settled none has.
    Round& round = game.round;
    if (!HasTurn(round, ref)) co_return;
    PlayerBlackjack& seat = game.Seat(ref.seat);
    HandBlackjack& hand = game.HandAt(ref);
    const HandState& state = round.Hand(ref);

    // 2. The seat comes forward, the playing hand over the other, and the turn's time begins.
    game.ActivePlayer = seat;
    if (seat.IsHuman() && !Record().tutorial) game.activePlayerId = seat.id;
    const bool right = ref.hand == 1;
    co_await ActivateSeat(seat, !right, right);
    seat.Timeout = false;
    StartTimer(seat);

    bool fresh = true;
    while (true) {
        // 3. A hand new to the turn (its first choice, or the left hand fresh out of a split) learns what it may do;
        //    with 21 it stands unasked.
        if (fresh) {
            fresh = false;
            if (!OfferChoices(round, ref, seat.Money())) break;
        }

        // 4. The choice. A computer player thinks for a moment and plays by the sums alone. The human gets the split
        //    bubble over a pair and the bar's buttons; a turn that runs out stands.
        Move chosen = Move::Stand;
        if (seat.IsAI()) {
            co_await Seconds(Rng().Range(TIMES.aiDelayMin, TIMES.aiDelayMax));
            if (!seat.Timeout)
                chosen = ChooseMove(state.sum.cardSum, state.sum.IsSoft(), DealerSum(round), seat.CanSplit(),
                                    state.canDouble);
        } else {
            if (seat.CanSplit())
                Helper().CreateBubble(
                    "split", "split_message", hand.cards[0]->Owner(), [this] { Decide(Decision::Split); }, {},
                    "info_split", seat.id == 0);
            decision = Decision::None;
            waitingForDecision = true;
            game.SetGameState(BlackjackController::GameStates::Playing);
            if (TutorialActive()) {
                if (state.canDouble)
                    game.tutorial->DealDone();
                else
                    game.tutorial->Finish();
            }
            co_await Until([this, &seat] { return decision != Decision::None || seat.Timeout; });
            waitingForDecision = false;
            chosen = ToMove(decision);
            decision = Decision::None;
        }

        // 5. A split plays out at once, and its left hand then chooses afresh.
        if (chosen == Move::Split && seat.CanSplit()) {
            co_await Split(seat);
            fresh = true;
            continue;
        }

        // 6. Any other choice is played as the hand allows it, and counted for the challenges.
        const Move move = PlayedMove(round, ref, chosen);
        Helper().PlaySound(HelperBlackjack::Sounds::Click);
        if (seat.IsHuman() && IsHumanSeat(seat.id))
            ChallengeHooks::UseFunctionInBlackjack(move == Move::Hit ? 1 : move == Move::Stand ? 2 : 0);
        Helper().CloseActiveBubble();
        if (move == Move::Stand) break;

        // 7. A hit, or a double down, which first matches the bet. No second press or time-out acts meanwhile, and
        //    after the first card the pair may no longer split nor the hand double.
        game.SetGameState(BlackjackController::GameStates::Waiting);
        BeginDraw(round, ref);
        if (move == Move::DoubleDown) {
            if (TutorialActive()) game.tutorial->DoubleDown();
            const std::int64_t added = Blackjack::DoubleDown(round, ref, game.purse);
            co_await hand.betField->PlaceFromRack(seat.Rack(), added, true, false);
        }
        co_await Hit(ref);

        // 8. A bust is settled on the spot; 21, a double down or a turn out of time ends the turn. The bust seat's
        //    kept bets are forgotten at once: the table lays kept bets back on its fields when it opens again, and a
        //    game closed now must not give a lost bet back.
        const AfterCard after = AfterDraw(round, ref, seat.Timeout);
        if (after == AfterCard::Bust) {
            MarkResult(round, ref, Results::Bust);
            SettlementBlackjack::ForgetStoredBets(ref.seat);
            co_await hand.AnimateResultText(Results::Bust);
            co_await game.settlement.ShowResult(ref);
            break;
        }
        if (after == AfterCard::Over) break;
    }
    // 9. The turn is over: the table waits again, so the playing buttons take no press and are greyed while the hand
    //    is laid down and through the turns that follow.
    game.topBar->timer->Stop();
    game.SetGameState(BlackjackController::GameStates::Waiting);
    if (hand.active) co_await hand.Activate(false);
}

Routine TurnsBlackjack::Hit(HandRef ref) {
    co_await game.cardHandler->RequestCardFromShoe();
    if (!game.cardHandler->drawn) co_return;
    co_await game.Land(ref, *game.cardHandler->drawn, false, 1);
    const PlayerBlackjack& seat = game.SeatOf(ref);
    if (!seat.IsHuman() || ref.IsDealer()) co_await Seconds(TIMES.actionDelay);
}

Routine TurnsBlackjack::Split(PlayerBlackjack& seat) {
    // 1. The turn pauses: no time runs and no button acts while the hands part.
    game.topBar->timer->Stop();
    game.SetGameState(BlackjackController::GameStates::Waiting);
    SplitHand(game.round, seat.id, game.purse);
    if (IsHumanSeat(seat.id) && seat.IsHuman()) ChallengeHooks::MakeSplitInBlackjack();
    Helper().CloseActiveBubble();
    // 2. The right slot appears and the second card moves over to it; the slots slide apart and the right hand gets a
    //    bet of the left one's size.
    co_await seat.LeftHand->Activate(false);
    seat.right->SetActive(true);
    seat.RightHand->Owner().SetActive(true);
    seat.RightHand->Owner().SetScale(seat.RightHand->RestingScale());
    //    The record moved the card over already; the picture follows.
    CardBlackjack* card = seat.LeftHand->RemoveCard();
    if (card) co_await seat.RightHand->AddCard(*card, false, 1);
    seat.RightHand->UpdateLabel();
    Helper().PlaySound(HelperBlackjack::Sounds::Split);
    co_await seat.SlideSlots(true);
    co_await seat.RightBetField->PlaceFromRack(seat.Rack(), game.round.Hand({seat.id, 1}).bet, true, false);
    // 3. Each hand gets its second card, left first, and the left hand's turn begins afresh; the right one plays
    //    as the next hand of the table.
    for (const int slot : {0, 1}) {
        co_await game.cardHandler->RequestCardFromShoe();
        if (game.cardHandler->drawn) co_await game.Land({seat.id, slot}, *game.cardHandler->drawn, false, 1);
    }
    co_await ActivateSeat(seat, true, false);
    seat.Timeout = false;
    StartTimer(seat);
}

} // namespace Quorvel::Casino::Blackjack
