#pragma once

#include "blackjack/table/pieces/hand.h"

#include <cstdint>

namespace Quorvel::Casino::Blackjack {

class BlackjackController;
class PlayerBlackjack;

/// The end of a hand: its result and the challenges' reports, the dealer's payout onto the field, the chips to their
/// winner and the cards to the tray; once they have flown, the hand's return as the rules settled it is booked to the
/// seat. It also keeps the books of a round: the human's chips at the deal, and what the dealer has paid and taken
/// since, which must add up when the round is over.
class SettlementBlackjack {
public:
    explicit SettlementBlackjack(BlackjackController& table) : game(table) {}

    /// Shows the hand's result against the dealer and settles it, once a game, as the rules settle it.
    Routine ShowResult(HandRef ref);
    /// Flies the field's chips to the dealer or to the seat's money; an empty field is settled at once.
    Routine ClearField(BetFieldBlackjack& field, bool toDealer);
    Routine RemoveUsedCards(HandBlackjack& hand);

    /// A lost bet is no longer the table's to lay back on the seat's fields.
    static void ForgetStoredBets(int seat);
    /// A human seat, played by the human.
    static bool IsHumanPlayed(const PlayerBlackjack& seat);
    void BeginRound(std::int64_t chipsAtDeal);
    /// False when the chips now are not those of the deal plus the dealer's payments; once false, it stays so.
    bool EndRound(std::int64_t chipsNow);
    bool Balanced() const { return balanced; }

private:
    Routine ClearHand(HandRef ref, const Settlement& settlement);
    void ReportResult(HandBlackjack& hand, Results result, bool doubled);

    BlackjackController& game;
    std::int64_t roundStart = 0;
    std::int64_t dealerNet = 0;
    bool balanced = true;
};

} // namespace Quorvel::Casino::Blackjack
