#pragma once

#include "engine/base/random.h"
#include "poker/table/rules/betting.h"

/// The first hand that a player ever plays, which ends in a royal flush.
namespace Quorvel::Casino::Poker {

inline constexpr std::int64_t BOT_PREFLOP_RAISE_VALUE = 1000;

/// A deck with which the player wins the draw against the seat `botId`, and then the hand.
std::array<int, PokerDefs::TOTAL_CARDS> PrepareTutorialCards(int botId, Random& random);

/// The opponent raises before the flop, and from then on checks or calls.
Decision DecideInTutorial(const Table& table);

} // namespace Quorvel::Casino::Poker
