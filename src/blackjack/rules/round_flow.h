#pragma once

#include "blackjack/rules/round.h"

// The road through one round of the table, from the bets to the pay-out. The round changes in whole steps and always
// tells which one is due; what a step learns (the dealer's up card, what lies in the hole) is all that decides the
// road.
namespace Quorvel::Casino::Blackjack {

/// The dealer looks into the hole under a ten or an ace, and offers insurance against the ace first.
constexpr bool DealerPeeks(int upCard) {
    return upCard == 10 || upCard == 11;
}
constexpr bool InsuranceOffered(int upCard) {
    return upCard == 11;
}
/// A ten under an ace, or an ace under a ten.
constexpr bool IsBlackjackInHole(int upCard, int holeCard) {
    return (upCard == 10 && holeCard == 11) || (upCard == 11 && holeCard == 10);
}

RoundStep GetNextStep(const Round& round);

/// Marks a step as played out. The deal brings the up card's value, the peek the hole card's (0 for none).
void FinishStep(Round& round, RoundStep step);
void FinishDeal(Round& round, int upCard);
void FinishPeek(Round& round, int holeCard);

} // namespace Quorvel::Casino::Blackjack
