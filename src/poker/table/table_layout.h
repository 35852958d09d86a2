#pragma once

#include "engine/base/math.h"
#include "poker/table/rules/table_defs.h"

/// Where things lie on the table, measured from its centre on a canvas 1920 wide.
namespace Quorvel::Casino::Poker::Layout {

struct Pose {
    Vec2 position{0, 0};
    float rotation = 0;
};

inline constexpr Vec2 CARD_SIZE{126, 176};

inline constexpr Vec2 DECK{150, 318};
inline constexpr std::array<Pose, 6> DISCARDS{
    {{{-150, 318}, 4}, {{-158, 314}, -9}, {{-144, 322}, 13}, {{-154, 320}, -3}, {{-162, 316}, 18}, {{-147, 313}, -15}}};
/// Where the dealer lets go of a card, for each of the five throws from left to right.
inline constexpr std::array<Pose, 5> DEAL_START{
    {{{-130, 300}, -60}, {{-80, 260}, -35}, {{0, 245}, 0}, {{80, 260}, 35}, {{130, 300}, 60}}};

constexpr Vec2 CommunityCard(int slot) {
    return {float(slot - 2) * 138, 0};
}
/// How far a winning card rises.
inline constexpr float CARD_LIFT = 26;

inline constexpr Vec2 POT{0, 165};
/// The blinds, and the win banner in their place.
inline constexpr Vec2 TABLE_INFO{0, -142};
/// The dealer's and the blinds' chips while nobody holds them.
inline constexpr std::array<Vec2, PokerDefs::TOTAL_GAME_CHIPS> GAME_CHIPS_AT_REST{{{285, 340}, {285, 268}, {285, 196}}};
inline constexpr float GAME_CHIP_SIZE = 60;

} // namespace Quorvel::Casino::Poker::Layout
