/*
 * Carries a round's record from the opening bets to the final payout, while the caller picks the
 * order of steps. Chips leave the purse when they are staked, insured, split or doubled, and come
 * back only through `PayOut` or a withdrawn stake. `OfferChoices` sets the flags that `PlayedMove`
 * reads, and the steps that spend money trust that the matching check was made before.
 * `SettleHand` decides what a hand returns and `PayOut` books it, each at most once per hand.
 */
#include "blackjack/rules/round.h"

#include "core/util/money.h"

#include <algorithm>

namespace Quorvel::Casino::Blackjack {

// One signed amount changes both sides, so no chips appear or vanish: taking 50 off a bet of 30
// moves -30, and the purse gains 30.
void MoveStake(std::int64_t& bet, int seat, std::int64_t value, Purse& purse) {
    // A bet gives back no more than it holds, and a purse gives no more than it has.
    const std::int64_t moved = value >= 0 ? std::min(value, purse.Money(seat)) : -std::min(-value, bet);
    if (moved == 0) return;
    bet = Casino::Money::Add(bet, moved);
    purse.Add(seat, -moved);
}

void OpenRound(Round& round, const std::array<bool, SEATS>& dealt, const std::array<std::int64_t, SEATS>& bets) {
    // Clearing comes first because it also sets `open` to false and wipes the seats filled in
    // below. No purse is touched: the bets passed in are simply recorded.
    CloseRound(round);
    round.open = true;
    round.dealerBlackjack = false;
    round.upCard = 0;
    for (std::size_t seat = 0; seat < SEATS; ++seat) {
        round.seats[seat].dealt = dealt[seat];
        round.seats[seat].hands[0].bet = dealt[seat] ? bets[seat] : 0;
    }
}

// Bets still in the record are dropped without being returned, so every hand must be paid out
// before this. `upCard` and `dealerBlackjack` keep their values until the next opening.
void CloseRound(Round& round) {
    round.seats = {};
    round.dealer = {};
    round.holeShown = false;
    round.open = false;
}

// A face-down value is stored but left out of the sum, which lets `TurnHoleCard` count it later.
void TakeCard(Round& round, HandRef ref, int value, bool faceUp) {
    HandState& hand = round.Hand(ref);
    hand.values.push_back(value);
    if (faceUp) hand.sum.Add(value);
}

void TurnHoleCard(Round& round) {
    // A second call must not count the card twice. With a ten up and a seven in the hole, the sum
    // goes from 10 to 17 once.
    if (round.holeShown || round.dealer.values.size() < 2) return;
    round.holeShown = true;
    round.dealer.sum.Add(round.dealer.values[1]);
}

int DealerSum(const Round& round) {
    return round.dealer.sum.cardSum;
}

namespace {

/// The first dealt seat from `seat` on, or the dealer.
HandRef FirstDealtFrom(const Round& round, int seat) {
    for (; seat < SEATS; ++seat)
        if (round.seats[std::size_t(seat)].dealt) return {seat, 0};
    // A default `HandRef` names the dealer.
    return {};
}

} // namespace

HandRef FirstHand(const Round& round) {
    return FirstDealtFrom(round, 0);
}

// With seats 0 and 2 dealt and seat 0 split, the order is seat 0 left, seat 0 right, seat 2,
// dealer, then none.
std::optional<HandRef> NextHand(const Round& round, HandRef ref) {
    if (ref.IsDealer()) return std::nullopt;
    if (ref.hand == 0 && round.seats[std::size_t(ref.seat)].split) return HandRef{ref.seat, 1};
    return FirstDealtFrom(round, ref.seat + 1);
}

std::vector<HandRef> PlayerHands(const Round& round) {
    std::vector<HandRef> hands;
    for (std::optional<HandRef> ref = FirstHand(round); ref && !ref->IsDealer(); ref = NextHand(round, *ref))
        hands.push_back(*ref);
    return hands;
}

// Also true when no seat was dealt, as the list of hands is then empty.
bool EveryPlayerHandSettled(const Round& round) {
    for (const HandRef ref : PlayerHands(round))
        if (!round.Hand(ref).settled) return false;
    return true;
}

bool AsksInsurance(const Round& round, int seat, std::int64_t money) {
    const SeatState& state = round.seats[std::size_t(seat)];
    const HandState& hand = state.hands[0];
    // A seat without a bet has nothing to insure.
    return state.dealt && hand.bet > 0 && MayInsure(hand.bet, money, hand.sum.cardSum);
}

// Checks neither the purse nor an earlier insurance, so call it once, after `AsksInsurance`
// agreed. A bet of 25 takes 12.
std::int64_t Insure(Round& round, int seat, Purse& purse) {
    SeatState& state = round.seats[std::size_t(seat)];
    state.insured = true;
    state.insurance = InsuranceBet(state.hands[0].bet);
    purse.Add(seat, -state.insurance);
    return state.insurance;
}

// The purse stays as it is, since `Insure` already took the money. The flag must go before hands
// are settled, because `SettleHand` pays any seat still insured as if the dealer had the
// blackjack.
void LoseInsurance(Round& round, int seat) {
    SeatState& state = round.seats[std::size_t(seat)];
    state.insured = false;
    state.insurance = 0;
}

// Leaves `settled` alone, so the hand still has to pass through `SettleHand`, which reads this
// result.
void MarkResult(Round& round, HandRef ref, Results result) {
    round.Hand(ref).result = result;
}

bool PaysBlackjackFirst(const Round& round, HandRef ref) {
    const HandState& hand = round.Hand(ref);
    // Only the sum is tested, not the number of cards, so this holds good only before any hand has
    // drawn.
    return !ref.IsDealer() && hand.sum.cardSum == 21 && !hand.settled;
}

bool HasTurn(const Round& round, HandRef ref) {
    return !round.Hand(ref).settled && !EveryPlayerHandSettled(round);
}

// Expects a seat's hand, not the dealer's. The split flag belongs to the seat and the double flag
// to the hand; a hand of 21 returns before either is updated.
bool OfferChoices(Round& round, HandRef ref, std::int64_t money) {
    HandState& hand = round.Hand(ref);
    if (StandsUnasked(hand.sum.cardSum)) return false;
    SeatState& seat = round.seats[std::size_t(ref.seat)];
    hand.canDouble = MayDoubleDown(money, hand.bet);
    seat.canSplit = MaySplit(hand.values, seat.split, money, seat.hands[0].bet);
    return true;
}

Move PlayedMove(const Round& round, HandRef ref, Move chosen) {
    return PlayableMove(chosen, round.seats[std::size_t(ref.seat)].canSplit, round.Hand(ref).canDouble);
}

void SplitHand(Round& round, int seat, Purse& purse) {
    SeatState& state = round.seats[std::size_t(seat)];
    HandState& left = state.hands[0];
    HandState& right = state.hands[1];
    state.canSplit = false;
    state.split = true;
    if (left.values.empty()) return;
    const int moved = left.values.back();
    left.values.pop_back();
    // The sum is changed through `Remove` and `Add` so that soft aces stay right: a pair of aces
    // at 12 parts into two hands of 11, each soft.
    left.sum.Remove(moved);
    right.values.push_back(moved);
    right.sum.Add(moved);
    right.bet = left.bet;
    purse.Add(seat, -right.bet);
}

std::int64_t DoubleDown(Round& round, HandRef ref, Purse& purse) {
    HandState& hand = round.Hand(ref);
    // Read before the bet grows, as the purse and the caller need the added part: a bet of 40
    // becomes 80 and 40 is returned.
    const std::int64_t added = hand.bet;
    purse.Add(ref.seat, -added);
    hand.bet += added;
    hand.doubled = true;
    hand.canDouble = false;
    return added;
}

void BeginDraw(Round& round, HandRef ref) {
    if (!ref.IsDealer()) round.seats[std::size_t(ref.seat)].canSplit = false;
    round.Hand(ref).canDouble = false;
}

AfterCard AfterDraw(const Round& round, HandRef ref, bool timedOut) {
    const HandState& hand = round.Hand(ref);
    return AfterHit(hand.sum.cardSum, hand.doubled, timedOut);
}

// The dealer's sum covers face-up cards only, so hands that played their turn must wait until the
// hole card is shown. A blackjack marked earlier against a ten up keeps its result: a bet of 50
// pays 75 and returns 125.
Settlement SettleHand(Round& round, HandRef ref) {
    HandState& hand = round.Hand(ref);
    Settlement settlement;
    if (hand.settled) return settlement;
    hand.settled = true;
    settlement.settles = true;
    // A bust was shown as it happened. Otherwise the hand meets the dealer, unless it was paid before the turns;
    // a tie is tested first, so a hand of 21 against a blackjack found in the hole pushes.
    if (hand.result != Results::Bust) {
        const Results result = Settle(hand.sum.cardSum, DealerSum(round), hand.result);
        if (result != Results::None) hand.result = settlement.shown = result;
    }
    const SeatState& seat = round.seats[std::size_t(ref.seat)];
    settlement.result = hand.result;
    settlement.insured = seat.insured;
    settlement.paid =
        std::max<std::int64_t>(0, GetWinValue(hand.result, hand.bet, seat.insured, seat.insurance, false));
    const bool lost = hand.result == Results::Loss || hand.result == Results::Bust;
    // Insurance is only left standing when the dealer had the blackjack: the bet goes, the insurance is paid.
    settlement.toDealer = seat.insured || lost;
    // For a bet of 25 insured by 12, a loss pays 25 and returns 12 + 25 = 37, all that the seat
    // had put down. Uninsured, a win on 50 returns 100, a push 50 and a loss nothing.
    if (seat.insured)
        settlement.returned = seat.insurance + settlement.paid;
    else
        settlement.returned = lost ? 0 : hand.bet + settlement.paid;
    return settlement;
}

// Needs the settlement from the first `SettleHand` call, as a later one comes back with `settles`
// false and books nothing. A lost hand is marked paid out too, though its purse gains nothing.
void PayOut(Round& round, HandRef ref, const Settlement& settlement, Purse& purse) {
    HandState& hand = round.Hand(ref);
    if (!settlement.settles || hand.paidOut) return;
    hand.paidOut = true;
    if (settlement.insured) round.seats[std::size_t(ref.seat)].insurance = 0;
    if (settlement.returned > 0) purse.Add(ref.seat, settlement.returned);
}

} // namespace Quorvel::Casino::Blackjack
