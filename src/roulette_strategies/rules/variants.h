#pragma once

#include <array>
#include <vector>

namespace Quorvel {
class Random;
} // namespace Quorvel
namespace Quorvel::Casino {
struct RoulettePlayerData;
} // namespace Quorvel::Casino

/// The variants of each strategy: what the card's table plan marks, and the numbers that 150 and 666 draw.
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

/// What the plan shows for a variant. Empty for 150 and 666 while their numbers are not drawn yet.
std::vector<PlanMark> VariantMarks(const RoulettePlayerData& record, int strategyId, int variant);

inline constexpr std::array<int, 7> POOL_666{4, 6, 15, 22, 24, 33, 35};

/// Two numbers of the free dozen of variant `variant` (0 to 2), ascending, other than the pair `stored`.
std::array<int, 2> DrawPair150(int variant, const std::array<int, 2>& stored, Random& random);
/// Three numbers of the pool, in the order drawn, as a set other than `stored`.
std::array<int, 3> DrawNumbers666(const std::array<int, 3>& stored, Random& random);

std::array<int, 2>& NumbersLeftOut150(RoulettePlayerData& record, int variant);
const std::array<int, 2>& NumbersLeftOut150(const RoulettePlayerData& record, int variant);
/// Draws the numbers of the strategy's chosen variant anew. False for a strategy without drawn numbers.
bool Randomize(RoulettePlayerData& record, int strategyId, Random& random);
/// Draws them only where they are unset. True if it drew.
bool DrawIfUnset(RoulettePlayerData& record, int strategyId, Random& random);

} // namespace Quorvel::Casino::RouletteStrategies
