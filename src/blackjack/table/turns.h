#pragma once

#include "blackjack/rules/round.h"
#include "engine/routine/routine.h"

namespace Quorvel::Casino::Blackjack {

class BlackjackController;
class HandBlackjack;
class PlayerBlackjack;

/// The seats' choices, one seat after another: insurance against the dealer's ace, and the play of each hand (hits,
/// double downs and splits) by the human's buttons or a computer player's rules, each with the turn's timer.
class TurnsBlackjack {
public:
    /// The human's answers, as the bars and the bubbles give them.
    enum class Decision { None, Hit, Stand, DoubleDown, Split, Insure, Decline };

    explicit TurnsBlackjack(BlackjackController& table) : game(table) {}

    /// Each dealt seat with a bet it can insure is asked, in the order of play.
    Routine OfferInsurance();
    /// Each hand of the table in the order of play, the right hand of a split after its left one.
    Routine PlayTurns();
    /// A card from the shoe onto the hand; a computer player and the dealer wait a moment after it.
    Routine Hit(HandRef ref);

    void Decide(Decision choice);
    bool AwaitsDecision() const { return waitingForDecision; }

private:
    Routine PlayTurn(HandRef ref);
    Routine Split(PlayerBlackjack& seat);
    /// Lifts the hand that plays (left, right or none) and lays the other down.
    Routine ActivateSeat(PlayerBlackjack& seat, bool left, bool right);
    void StartTimer(PlayerBlackjack& seat);
    void TimedOut(PlayerBlackjack& seat);

    BlackjackController& game;
    Decision decision = Decision::None;
    bool waitingForDecision = false;
};

} // namespace Quorvel::Casino::Blackjack
