/*
 * Compile-time starting amounts, limits and reward timing, all inline constexpr, so many sources
 * can include them and still share one definition of each.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

/// What a new player starts with, and the free chips.
namespace Quorvel::Casino::MainDefs {

inline constexpr std::int64_t DEFAULT_CHIPS = 250'000;
inline constexpr std::int64_t DEFAULT_DIAMONDS = 0;
inline constexpr std::string_view DEFAULT_PLAYERS_NAME = "NICK";
inline constexpr bool NOTIFICATIONS_ENABLED = true;

inline constexpr int HIGHEST_TOTAL_DAYS = 7;
// In ascending order; dropping a limit without lowering the 3 would leave a zero at the end.
inline constexpr std::array<std::int64_t, 3> HIGHEST_TOTAL_PLAYER_SEGMENTATION_LIMITS{1'000'000, 50'000'000,
                                                                                      250'000'000};
inline constexpr int SESSION_TIME_DAYS = 14;

inline constexpr std::int64_t NEXT_REWARD_CHIPS = 10'000;
inline constexpr int NEXT_REWARD_DELAY_IN_SECONDS = 60;

} // namespace Quorvel::Casino::MainDefs
