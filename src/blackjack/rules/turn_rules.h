#pragma once

#include "blackjack/rules/hand_rules.h"
#include "engine/base/random.h"

#include <cstdint>
#include <vector>

// What one hand may do in its turn and when the turn is over, over the values of its cards, its sum and its bet.
namespace Quorvel::Casino::Blackjack {

/// Two cards of one value (by `CardValue`, so a king and a ten are a pair) split, once a seat, while the seat can
/// match its left bet.
bool MaySplit(const std::vector<int>& values, bool hasSplit, std::int64_t money, std::int64_t leftBet);

/// A hand doubles on its first choice while the seat can match the hand's bet.
constexpr bool MayDoubleDown(std::int64_t money, std::int64_t bet) {
    return money >= bet;
}

/// A hand that comes to its turn (or out of a split) with 21 stands without a choice.
constexpr bool StandsUnasked(int sum) {
    return sum == 21;
}

/// The move played for a choice: a split that is not offered stands, a double that is not offered hits.
constexpr Move PlayableMove(Move chosen, bool canSplit, bool canDoubleDown) {
    if (chosen == Move::Split && !canSplit) return Move::Stand;
    if (chosen == Move::DoubleDown && !canDoubleDown) return Move::Hit;
    return chosen;
}

enum class AfterCard { Bust, Over, Again };
/// After a drawn card: over 21 busts; 21, a double down or a turn whose time ran out ends; else the hand chooses
/// again.
constexpr AfterCard AfterHit(int sum, bool doubled, bool timedOut) {
    if (sum >= 22) return AfterCard::Bust;
    if (sum == 21 || doubled || timedOut) return AfterCard::Over;
    return AfterCard::Again;
}

/// A computer player insures one time in two.
inline bool BotInsures(Random& random) {
    return random.Range(0, 2) == 0;
}

} // namespace Quorvel::Casino::Blackjack
