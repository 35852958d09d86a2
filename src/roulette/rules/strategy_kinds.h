#pragma once

/// The little that the game itself knows about the betting strategies, by their ids.
namespace Quorvel::Casino::Roulette {

inline constexpr int STRATEGY_MARTINGALE = 0;

/// Fibonacci and the two Labouchères last as long as their sequence; the others last a number of spins.
constexpr bool RunsOnSequence(int strategyId) {
    return strategyId == 3 || strategyId == 5 || strategyId == 6;
}

/// James Bond, 150, 64 and 666 stake the same on every spin.
constexpr bool HasFixedBet(int strategyId) {
    return strategyId == 4 || strategyId == 10 || strategyId == 11 || strategyId == 12;
}

} // namespace Quorvel::Casino::Roulette
