#pragma once

#include "roulette_strategies/rules/strategies_defs.h"

#include <array>
#include <span>
#include <vector>

namespace Quorvel {
class Random;
} // namespace Quorvel
namespace Quorvel::Casino {
struct RoulettePlayerData;
} // namespace Quorvel::Casino

/// The variants of each strategy: what the card's table plan marks of the strategy's pattern, and the straight
/// numbers that a strategy draws for it (150 and 666).
namespace Quorvel::Casino::RouletteStrategies {

/// Marks of the table plan, by the plan's own ids: 1 to 36 the numbers, then the zeros and the outside bets.
namespace Plan {
inline constexpr int ID_POSITION_0_EU = 0;
inline constexpr int ID_POSITION_0_US = 37;
inline constexpr int ID_POSITION_00_US = 38;
inline constexpr int ID_POSITION_1ST12 = 39, ID_POSITION_2ND12 = 40, ID_POSITION_3RD12 = 41;
inline constexpr int ID_POSITION_RED = 42, ID_POSITION_BLACK = 43;
inline constexpr int ID_POSITION_EVEN = 44, ID_POSITION_ODD = 45;
inline constexpr int ID_POSITION_1TO18 = 46, ID_POSITION_19TO36 = 47;
inline constexpr int ID_POSITION_13TO18 = 48;
inline constexpr int ID_POSITION_0_2_EU = 49;
inline constexpr int ID_POSITION_8_11 = 50, ID_POSITION_10_13 = 51, ID_POSITION_17_20 = 52;
inline constexpr int ID_POSITION_26_29 = 53, ID_POSITION_28_31 = 54;
inline constexpr int ID_POSITION_0_2_US = 55;
inline constexpr int TOTAL_POSITIONS = 56;
} // namespace Plan

struct PlanMark {
    int planId;
    /// Straight numbers that are drawn show paler.
    bool drawn = false;
};

/// The plan's mark of a position of the table; −1 for one the plan does not show.
int PlanId(int positionId, bool american);

/// What the plan shows for a variant. Empty for a strategy that draws numbers while they are not drawn yet.
std::vector<PlanMark> VariantMarks(const RoulettePlayerData& record, int strategyId, int variant);

/// Whether one of the pattern's straight numbers gets its chip with the numbers drawn now. Unset numbers leave
/// none of 150's numbers out and pick none of 666's.
bool NumberGetsChip(const RoulettePlayerData& record, int strategyId, int number);

using StrategiesDefs::POOL_666;

/// The two of `numbers` (twelve, ascending) that are left out, ascending, as a pair other than `stored`.
std::array<int, 2> DrawTwoLeftOut(std::span<const int> numbers, const std::array<int, 2>& stored, Random& random);
/// Three of `pool`, in the order drawn, as a set other than `stored`.
std::array<int, 3> DrawThree(std::span<const int> pool, const std::array<int, 3>& stored, Random& random);

std::array<int, 2>& NumbersLeftOut150(RoulettePlayerData& record, int variant);
const std::array<int, 2>& NumbersLeftOut150(const RoulettePlayerData& record, int variant);
/// Draws the numbers of the strategy's chosen variant anew. False for a strategy without drawn numbers.
bool Randomize(RoulettePlayerData& record, int strategyId, Random& random);
/// Draws them only where they are unset. True if it drew.
bool DrawIfUnset(RoulettePlayerData& record, int strategyId, Random& random);

} // namespace Quorvel::Casino::RouletteStrategies
