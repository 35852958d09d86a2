/*
 * Gives the computer players' odds as plain tables: how often each temperament is drawn, and how
 * often it checks, bets, folds, calls or raises. The type and action ids number the entries of
 * these tables, so ids and entries have to change together.
 */
#pragma once

#include <array>

/// The computer players' temperaments, from the boldest to the most timid.
namespace Quorvel::Casino::PokerPlayerDefs {

inline constexpr int ID_PLAYER_TYPE_1 = 0;
inline constexpr int ID_PLAYER_TYPE_2 = 1;
inline constexpr int ID_PLAYER_TYPE_3 = 2;
inline constexpr int ID_PLAYER_TYPE_4 = 3;
inline constexpr int ID_PLAYER_TYPE_5 = 4;
inline constexpr int TOTAL_PLAYER_TYPES = 5;
// Percent by type; the five add up to 100, with the middle type the likeliest.
inline constexpr std::array<int, TOTAL_PLAYER_TYPES> PLAYER_TYPES_PROBABILITY{13, 24, 26, 24, 13};

inline constexpr int ID_CHECK = 0;
inline constexpr int ID_BET = 1;
inline constexpr int ID_FOLD = 2;
inline constexpr int ID_CALL = 3;
inline constexpr int ID_RAISE = 4;
inline constexpr int TOTAL_ACTIONS = 5;

/// Percent by action: the first two with nothing to call, the other three against a bet.
using Odds = std::array<int, TOTAL_ACTIONS>;
// Each row holds two separate draws that add up to 100: here 40 + 60 with nothing to call, and 30
// + 50 + 20 against a bet.
inline constexpr Odds PLAYER_TYPE_1_PROBABILITY{40, 60, 30, 50, 20};
inline constexpr Odds PLAYER_TYPE_2_PROBABILITY{45, 55, 43, 40, 17};
inline constexpr Odds PLAYER_TYPE_3_PROBABILITY{50, 50, 55, 30, 15};
inline constexpr Odds PLAYER_TYPE_4_PROBABILITY{55, 45, 67, 20, 13};
inline constexpr Odds PLAYER_TYPE_5_PROBABILITY{60, 40, 80, 10, 10};
// Before the flop every type folds less and calls more than in the rows above: the first folds 5
// rather than 30 percent, the last 35 rather than 80.
inline constexpr Odds PLAYER_TYPE_1_PROBABILITY_PREFLOP{70, 30, 5, 70, 25};
inline constexpr Odds PLAYER_TYPE_2_PROBABILITY_PREFLOP{75, 25, 13, 67, 20};
inline constexpr Odds PLAYER_TYPE_3_PROBABILITY_PREFLOP{80, 20, 20, 65, 15};
inline constexpr Odds PLAYER_TYPE_4_PROBABILITY_PREFLOP{85, 15, 27, 63, 10};
inline constexpr Odds PLAYER_TYPE_5_PROBABILITY_PREFLOP{90, 10, 35, 60, 5};

inline constexpr int ID_PLAYER_COLOR_YELLOW = 0;
inline constexpr int ID_PLAYER_COLOR_GREEN = 1;
inline constexpr int ID_PLAYER_COLOR_ORANGE = 2;
inline constexpr int ID_PLAYER_COLOR_BLUE = 3;
inline constexpr int ID_PLAYER_COLOR_PURPLE = 4;
/// By seat.
inline constexpr std::array ID_PLAYERS_COLORS{ID_PLAYER_COLOR_YELLOW, ID_PLAYER_COLOR_GREEN, ID_PLAYER_COLOR_ORANGE,
                                              ID_PLAYER_COLOR_BLUE, ID_PLAYER_COLOR_PURPLE};

} // namespace Quorvel::Casino::PokerPlayerDefs
