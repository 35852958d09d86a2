/*
 * Holds two prize tables as parallel arrays, where one index describes one prize across the arrays
 * of its table.
 */
#pragma once

#include <array>

/// The prizes of the daily reward, which the game does not hand out.
namespace Quorvel::Casino::DailyRewardDefs {

inline constexpr int TOTAL_DAILY_REWARD_CHIPS = 6;
// Entry 5 gives no chips but one happy slot. A new prize needs an entry in each array and a higher
// total.
inline constexpr std::array DAILY_REWARD_CHIPS{200, 400, 600, 800, 1000, 0};
inline constexpr std::array DAILY_REWARD_HAPPY_SLOT{0, 0, 0, 0, 0, 1};
inline constexpr std::array DAILY_REWARD_PROBABILITY{1, 1, 1, 1, 1, 1};

inline constexpr int TOTAL_DR_HAPPY_SLOT_CHIPS = 8;
// Entry 2 combines 600 chips with one free spin; entry 5 is two lucky wheels.
inline constexpr std::array DR_HAPPY_SLOT_CHIPS{200, 400, 600, 800, 0, 0, 0, 0};
inline constexpr std::array DR_HAPPY_SLOT_FREE_HS{0, 0, 1, 0, 0, 0, 0, 0};
inline constexpr std::array DR_HAPPY_SLOT_LUCKY_WHEEL{0, 0, 0, 0, 1, 2, 0, 0};
inline constexpr std::array DR_HAPPY_SLOT_LUCKY_SCRATCH{0, 0, 0, 0, 0, 0, 1, 2};
inline constexpr std::array DR_HAPPY_SLOT_PROBABILITY{1, 1, 1, 1, 1, 1, 1, 1};
inline constexpr std::array DR_HAPPY_SLOT_REWARDS_IMAGES_ORDER{0, 1, 2, 3, 4, 5, 6, 7};

} // namespace Quorvel::Casino::DailyRewardDefs
