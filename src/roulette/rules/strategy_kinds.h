#pragma once

/// The one strategy that the round knows by its id: spins with Martingale count for a weekly challenge.
namespace Quorvel::Casino::Roulette {

inline constexpr int STRATEGY_MARTINGALE = 0;

} // namespace Quorvel::Casino::Roulette
