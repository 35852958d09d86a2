#pragma once

#include "engine/base/random.h"
#include "poker/table/rules/betting.h"

/// The computer players, who go by their temperament and never look at their cards.
namespace Quorvel::Casino::Poker {

int DrawPlayerType(Random& random);

/// The choice of the computer player whose turn it is.
Decision Decide(const Table& table, Random& random);

/// One of the amounts from the smallest raise to the limit, in steps of the big blind; 0 if there is none.
std::int64_t GetRandomBetRaiseValue(const BetLimits& limits, Random& random);

} // namespace Quorvel::Casino::Poker
