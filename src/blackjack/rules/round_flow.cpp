#include "blackjack/rules/round_flow.h"

namespace Quorvel::Casino::Blackjack {

RoundStep GetNextStep(const Round& round) {
    switch (round.done) {
    case RoundStep::EndGame: return RoundStep::PrepareShoe;
    case RoundStep::PrepareShoe: return RoundStep::TakeBets;
    case RoundStep::TakeBets: return RoundStep::BotBets;
    case RoundStep::BotBets: return RoundStep::Deal;
    case RoundStep::Deal:
        if (InsuranceOffered(round.upCard)) return RoundStep::OfferInsurance;
        return DealerPeeks(round.upCard) ? RoundStep::Peek : RoundStep::PayBlackjacks;
    case RoundStep::OfferInsurance: return RoundStep::Peek;
    case RoundStep::Peek:
        // A blackjack in the hole ends the round before any turn; insurance taken is paid with the hands.
        if (round.dealerBlackjack) return RoundStep::EndGame;
        return InsuranceOffered(round.upCard) ? RoundStep::CollectInsurance : RoundStep::PayBlackjacks;
    case RoundStep::CollectInsurance: return RoundStep::PayBlackjacks;
    case RoundStep::PayBlackjacks: return RoundStep::Turns;
    case RoundStep::Turns: return RoundStep::DealerTurn;
    case RoundStep::DealerTurn: return RoundStep::EndGame;
    }
    return RoundStep::PrepareShoe;
}

void FinishStep(Round& round, RoundStep step) {
    // A new shoe begins a new round: nothing of the last one is known any more.
    if (step == RoundStep::PrepareShoe) round = {};
    round.done = step;
}

void FinishDeal(Round& round, int upCard) {
    round.upCard = upCard;
    round.dealerBlackjack = false;
    round.done = RoundStep::Deal;
}

void FinishPeek(Round& round, int holeCard) {
    round.dealerBlackjack = IsBlackjackInHole(round.upCard, holeCard);
    round.done = RoundStep::Peek;
}

} // namespace Quorvel::Casino::Blackjack
