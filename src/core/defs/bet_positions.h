#pragma once

/// The roulette layout's outside bets, which the challenges name too. The rest of the layout is in the roulette's
/// `Bets`. Position ids are kept in saves, so they never change.
namespace Quorvel::Casino::Bets {

inline constexpr int ID_DOWN_BET_1_TO_18 = 142;
inline constexpr int ID_DOWN_BET_EVEN = 143;
inline constexpr int ID_DOWN_BET_RED = 144;
inline constexpr int ID_DOWN_BET_BLACK = 145;
inline constexpr int ID_DOWN_BET_ODD = 146;
inline constexpr int ID_DOWN_BET_19_TO_36 = 147;
inline constexpr int ID_UP_BET_1ST_12 = 148;
inline constexpr int ID_UP_BET_2ND_12 = 149;
inline constexpr int ID_UP_BET_3RD_12 = 150;
inline constexpr int ID_RIGHT_BET_2_TO_1_BOTTOM = 151;
inline constexpr int ID_RIGHT_BET_2_TO_1_MIDDLE = 152;
inline constexpr int ID_RIGHT_BET_2_TO_1_TOP = 153;

} // namespace Quorvel::Casino::Bets
