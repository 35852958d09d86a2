#include "blackjack/table/settlement.h"

#include "blackjack/rules/seat_rules.h"
#include "blackjack/table/blackjack_controller.h"
#include "core/defs/games_defs.h"
#include "core/services/challenge_hooks.h"
#include "core/services/the.h"
#include "core/util/money.h"
#include "engine/base/console.h"

namespace Quorvel::Casino::Blackjack {

bool SettlementBlackjack::IsHumanPlayed(const PlayerBlackjack& seat) {
    return seat.IsHuman() && seat.id >= 0 && seat.id < SEATS && Record().playerYouActive[std::size_t(seat.id)];
}

void SettlementBlackjack::ForgetStoredBets(int seat) {
    Record().leftBetFieldMoney[std::size_t(seat)] = 0;
    Record().rightBetFieldMoney[std::size_t(seat)] = 0;
    The::SaveData();
}

void SettlementBlackjack::BeginRound(std::int64_t chipsAtDeal) {
    roundStart = chipsAtDeal;
    dealerNet = 0;
}

bool SettlementBlackjack::EndRound(std::int64_t chipsNow) {
    const bool added = chipsNow == Casino::Money::Add(roundStart, dealerNet);
    balanced = balanced && added;
    if (!added)
        Console::Line("BLACKJACK> the round does not add up: {} at the deal, {} from the dealer, {} now", roundStart,
                      dealerNet, chipsNow);
    return added;
}

Routine SettlementBlackjack::ShowResult(HandRef ref) {
    // 1. Once a round: a hand paid or cleared before (a blackjack, a bust) is left alone.
    game.topBar->timer->Stop();
    const Settlement settlement = SettleHand(game.round, ref);
    if (!settlement.settles) co_return;
    // 2. A new result against the dealer is shown and reported for the challenges; a bust or a blackjack was shown
    //    as it happened. Then the hand is paid or taken.
    HandBlackjack& hand = game.HandAt(ref);
    Console::Line("SETTLE> {}:{} {} {}", ref.seat, ref.hand, ResultName(settlement.result), settlement.returned);
    if (settlement.shown != Results::None) {
        if (settlement.shown == Results::Loss) ForgetStoredBets(ref.seat);
        co_await hand.AnimateResultText(settlement.shown);
        hand.player->BetChanged();
        ReportResult(hand, settlement.shown, game.round.Hand(ref).doubled);
    }
    co_await ClearHand(ref, settlement);
}

void SettlementBlackjack::ReportResult(HandBlackjack& hand, Results result, bool doubled) {
    if (!IsHumanPlayed(*hand.player)) return;
    const std::int64_t bet = hand.betField->Bet();
    if (result == Results::Loss && bet > 0) ChallengeHooks::LoseInGame(GamesDefs::ID_GAME_BLACKJACK, bet);
    if (result == Results::Win) {
        if (const std::int64_t win = hand.GetWinValue(true); win > 0)
            ChallengeHooks::WinInGame(GamesDefs::ID_GAME_BLACKJACK, win);
        ChallengeHooks::WinInBlackjack(hand.CardSum());
        if (doubled) ChallengeHooks::WinInBlackjackWithDoubleDown();
    }
}

Routine SettlementBlackjack::ClearHand(HandRef ref, const Settlement& settlement) {
    HandBlackjack& hand = game.HandAt(ref);
    // 1. What the dealer pays onto the field counts in the round's books.
    PlayerBlackjack& seat = *hand.player;
    const std::int64_t pay = settlement.paid;
    if (pay > 0 && IsHumanPlayed(seat)) dealerNet = Casino::Money::Add(dealerNet, pay);
    // 2. The payment flies from the dealer's rack onto the field, and the field goes to the dealer or to the seat.
    //    An insured seat is one whose dealer had the blackjack: its bet goes, and the insurance is paid beside it.
    if (!settlement.insured) {
        co_await hand.betField->PlaceFromRack(*game.dealerRack, pay, true, false);
        co_await ClearField(*hand.betField, settlement.toDealer);
    } else {
        co_await ClearField(*hand.betField, true);
        co_await hand.AnimateResultText(Results::Win);
        co_await seat.insuranceBetField->PlaceFromRack(*game.dealerRack, pay, true, false);
        co_await ClearField(*seat.insuranceBetField, false);
    }
    // 3. The chips have shown the way: the hand returns what the rules settled, whatever reached the seat.
    PayOut(game.round, ref, settlement, game.purse);
    // 4. The cards go to the tray; once both hands of a split are cleared, the slots close up.
    co_await RemoveUsedCards(hand);
    hand.ResetHand();
    if (seat.HasSplit() && seat.LeftHand->cards.empty() && seat.RightHand->cards.empty())
        co_await seat.SlideSlots(false);
    seat.BetChanged();
}

Routine SettlementBlackjack::ClearField(BetFieldBlackjack& field, bool toDealer) {
    // An empty field is settled at once.
    if (field.Chips().empty()) co_return;
    PlayerBlackjack& seat = *field.player;
    co_await Seconds(TIMES.actionDelay);
    if (toDealer && seat.IsHuman() && field.Bet() > 0) The::PlayerManager().AddChipsToPiggyBank(field.Bet());
    if (toDealer && IsHumanPlayed(seat)) dealerNet = Casino::Money::Subtract(dealerNet, field.Bet());
    co_await field.HandOver(toDealer ? *game.dealerRack : seat.Rack(), TIMES.clearRate);
}

Routine SettlementBlackjack::RemoveUsedCards(HandBlackjack& hand) {
    CardHandlerBlackjack& cardHandler = *game.cardHandler;
    while (hand.cards.size() > 1) {
        CardBlackjack& card = *hand.cards.back();
        hand.cards.pop_back();
        cardHandler.StartRoutine(cardHandler.DiscardCardToTray(card));
        co_await Seconds(TIMES.cardClearSpeed);
    }
    if (!hand.cards.empty()) {
        CardBlackjack& card = *hand.cards.back();
        hand.cards.pop_back();
        co_await cardHandler.DiscardCardToTray(card);
    }
}

} // namespace Quorvel::Casino::Blackjack
