#pragma once

// The road through one round of the table, from the bets to the pay-out. The round changes in whole steps and always
// tells which one is due; what a step learns (the dealer's up card, what lies in the hole) is all that decides the
// road.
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

/// What the table knows of the round; a new table begins as if a round had just ended.
struct Round {
    RoundStep done = RoundStep::EndGame;
    /// The value of the dealer's up card, 0 before the deal.
    int upCard = 0;
    bool dealerBlackjack = false;
};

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
