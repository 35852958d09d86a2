#pragma once

#include "engine/base/random.h"
#include "poker/table/rules/betting.h"

/// The computer players' temperaments, from the boldest to the most timid. They never look at their cards.
namespace Quorvel::Casino::PokerPlayerDefs {

inline constexpr int TOTAL_PLAYER_TYPES = 5;
inline constexpr std::array<int, TOTAL_PLAYER_TYPES> PLAYER_TYPES_PROBABILITY{13, 24, 26, 24, 13};

/// In percent. With nothing to call, the rest are bets; facing a bet, the rest are raises.
struct Odds {
    int check;
    int fold;
    int call;
};
inline constexpr std::array<Odds, TOTAL_PLAYER_TYPES> PLAYER_TYPE_PROBABILITY{
    {{40, 30, 50}, {45, 43, 40}, {50, 55, 30}, {55, 67, 20}, {60, 80, 10}}};
inline constexpr std::array<Odds, TOTAL_PLAYER_TYPES> PLAYER_TYPE_PROBABILITY_PREFLOP{
    {{70, 5, 70}, {75, 13, 67}, {80, 20, 65}, {85, 27, 63}, {90, 35, 60}}};

} // namespace Quorvel::Casino::PokerPlayerDefs

namespace Quorvel::Casino::Poker {

int DrawPlayerType(Random& random);

/// The choice of the computer player whose turn it is.
Decision Decide(const Table& table, Random& random);

/// One of the amounts from the smallest raise to the limit, in steps of the big blind; 0 if there is none.
std::int64_t GetRandomBetRaiseValue(const BetLimits& limits, Random& random);

} // namespace Quorvel::Casino::Poker
