#pragma once

#include "blackjack/rules/hand_rules.h"
#include "blackjack/rules/seat_rules.h"
#include "blackjack/rules/turn_rules.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The record of one round: every hand's cards, bets and state, and how far the round has come. It changes only
// through the functions below, which decide what a step does; the table's pieces show what it says and animate the
// way there.
namespace Quorvel::Casino::Blackjack {

/// Each names the routine of the table that plays it.
enum class RoundStep {
    PrepareShoe,      // Saves, and shuffles a shoe whose cut card came out.
    TakeBets,         // Waits for the human's deal.
    BotBets,          // The computer players bet against a human's bet.
    Deal,             // Two cards to each seat and to the dealer, the dealer's second face down.
    OfferInsurance,   // The dealer shows an ace: each seat may insure before the peek.
    Peek,             // The dealer looks at the hole card for a blackjack.
    CollectInsurance, // The hole held none: the insurance goes to the dealer.
    PayBlackjacks,    // A hand of 21 on its first two cards is paid at once.
    Turns,            // Each hand in seat order, the computer players' too.
    DealerTurn,       // The hole card turns and the dealer draws.
    EndGame,          // Every hand is settled and the table is cleared.
};

/// One hand: the values of its cards in the order they came, and its sum of those that lie face up.
struct HandState {
    std::vector<int> values;
    HandSum sum;
    std::int64_t bet = 0;
    Results result = Results::None;
    /// Its result was shown and it was paid or taken: a hand is settled once a round.
    bool settled = false;
    /// Offered at each choice of the hand, and gone after its first card.
    bool canDouble = false;
    bool doubled = false;
    /// What it returned was booked to its seat, and nothing of it lies on the felt any more.
    bool paidOut = false;
};

/// One of the three seats: its left hand, and its right one after a split.
struct SeatState {
    bool dealt = false;
    bool split = false;
    /// Offered while the left hand's first two cards pair and the seat can match the bet.
    bool canSplit = false;
    bool insured = false;
    std::int64_t insurance = 0;
    std::array<HandState, 2> hands{};
};

/// A hand by its seat (the dealer is `DEALER_ID`) and its slot: 0 the left, 1 the right.
struct HandRef {
    int seat = DEALER_ID;
    int hand = 0;
    bool IsDealer() const { return seat == DEALER_ID; }
    bool operator==(const HandRef&) const = default;
};

/// What the table knows of a round; a new table begins as if a round had just ended.
struct Round {
    RoundStep done = RoundStep::EndGame;
    /// From the deal until the table is cleared: the dealt seats' bets are the round's.
    bool open = false;
    /// The value of the dealer's up card, 0 before the deal.
    int upCard = 0;
    bool dealerBlackjack = false;
    bool holeShown = false;
    std::array<SeatState, SEATS> seats{};
    HandState dealer;

    HandState& Hand(HandRef ref) {
        return ref.IsDealer() ? dealer : seats[std::size_t(ref.seat)].hands[std::size_t(ref.hand)];
    }
    const HandState& Hand(HandRef ref) const {
        return ref.IsDealer() ? dealer : seats[std::size_t(ref.seat)].hands[std::size_t(ref.hand)];
    }
};

/// Where a seat's chips off the felt are kept: the human's table money, or a computer player's stake. Every chip that
/// the round takes or returns is booked through it, at the step of the round that moves it.
class Purse {
public:
    virtual ~Purse() = default;
    virtual std::int64_t Money(int seat) const = 0;
    virtual void Add(int seat, std::int64_t value) = 0;
};

/// While bets are taken: a value moves from the seat's purse onto its bet, or back from the bet when it is negative.
/// Neither side goes below nothing, and the sums saturate.
void MoveStake(std::int64_t& bet, int seat, std::int64_t value, Purse& purse);

/// The hands of the last round are dropped and each dealt seat's left hand takes its bet; the step is kept.
void OpenRound(Round& round, const std::array<bool, SEATS>& dealt, const std::array<std::int64_t, SEATS>& bets);
/// The table is cleared: no seat holds a hand or a bet any more; the step is kept.
void CloseRound(Round& round);

/// A card comes to a hand; it counts while it lies face up.
void TakeCard(Round& round, HandRef ref, int value, bool faceUp);
/// The dealer's second card turns face up and counts.
void TurnHoleCard(Round& round);
int DealerSum(const Round& round);

/// The order of play: the dealt seats from the left, a split's right hand after its left one, the dealer last.
/// With no seat dealt the dealer's hand is the first; there is none after it.
HandRef FirstHand(const Round& round);
std::optional<HandRef> NextHand(const Round& round, HandRef ref);
/// The seats' hands in the order of play, without the dealer's.
std::vector<HandRef> PlayerHands(const Round& round);
/// Every dealt hand is settled already: nothing is left to play against the dealer.
bool EveryPlayerHandSettled(const Round& round);

/// A seat is asked to insure its left bet against the dealer's ace when it has one it can insure.
bool AsksInsurance(const Round& round, int seat, std::int64_t money);
/// The seat insures: the insurance bet leaves its purse, and is returned to be laid on the felt.
std::int64_t Insure(Round& round, int seat, Purse& purse);
/// The hole held no blackjack: the seat's insurance has gone to the dealer.
void LoseInsurance(Round& round, int seat);

/// A result shown before the settlement: a blackjack paid before the turns, a bust, or the dealer's own.
void MarkResult(Round& round, HandRef ref, Results result);
/// A hand of 21 on its first two cards is paid before any turn.
bool PaysBlackjackFirst(const Round& round, HandRef ref);

/// A hand settled already (paid, or busted) has no turn, and once every hand is settled none has.
bool HasTurn(const Round& round, HandRef ref);
/// A hand comes to a choice fresh (its first, or the left one out of a split): what it may do is offered. False for
/// a hand of 21, which stands unasked.
bool OfferChoices(Round& round, HandRef ref, std::int64_t money);
/// The move that the hand plays for a choice: a split or a double that is not offered is played as the hand allows.
Move PlayedMove(const Round& round, HandRef ref, Move chosen);
/// The pair parts: its second card goes to the right hand, which takes a bet of the left one's size from the purse.
void SplitHand(Round& round, int seat, Purse& purse);
/// The hand's bet doubles; what the seat adds to it from its purse.
std::int64_t DoubleDown(Round& round, HandRef ref, Purse& purse);
/// The hand draws: after its first card it may no longer split or double.
void BeginDraw(Round& round, HandRef ref);
/// After a drawn card: a bust, the end of the turn, or another choice.
AfterCard AfterDraw(const Round& round, HandRef ref, bool timedOut);

/// How one hand is settled against the dealer, as the table shows and pays it.
struct Settlement {
    /// False for a hand settled before: nothing happens to it.
    bool settles = false;
    /// The result to show now; `None` for one shown already (a bust, a blackjack paid before the turns).
    Results shown = Results::None;
    /// The result the hand is paid by.
    Results result = Results::None;
    /// What the dealer pays: onto the hand's field, or onto the insurance field of an insured hand.
    std::int64_t paid = 0;
    /// The hand's own field goes to the dealer: a loss, a bust, or an insured hand (its insurance comes back).
    bool toDealer = false;
    bool insured = false;
    /// What comes back to the seat in all.
    std::int64_t returned = 0;
};
/// Settles the hand, once a round.
Settlement SettleHand(Round& round, HandRef ref);
/// The settled hand's chips have left the felt: what it returns is booked to its seat's purse, once.
void PayOut(Round& round, HandRef ref, const Settlement& settlement, Purse& purse);

} // namespace Quorvel::Casino::Blackjack
