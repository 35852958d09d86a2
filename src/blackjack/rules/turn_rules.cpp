/*
 * Decides whether a hand may split, reading its two values only after checking their count.
 */
#include "blackjack/rules/turn_rules.h"

namespace Quorvel::Casino::Blackjack {

bool MaySplit(const std::vector<int>& values, bool hasSplit, std::int64_t money, std::int64_t leftBet) {
    return !hasSplit && money >= leftBet && values.size() == 2 && values[0] == values[1];
}

} // namespace Quorvel::Casino::Blackjack
