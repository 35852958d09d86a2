#pragma once

/// The first canvas order of each layer of the screen. Each layer owns the hundred orders from there.
namespace Quorvel::Casino::SortingOrder {

inline constexpr int ROULETTE = 0;
inline constexpr int LOBBY = 100;
inline constexpr int LOBBY_SCREEN = 200;
inline constexpr int GAME = 300;
inline constexpr int FLIGHTS = 900;
/// The logo and the loading message.
inline constexpr int LOADING = 1000;

} // namespace Quorvel::Casino::SortingOrder
