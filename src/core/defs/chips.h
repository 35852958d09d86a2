#pragma once

#include <array>
#include <cstdint>

/// The roulette chips and the limits of the table.
namespace Quorvel::Casino::Chips {

inline constexpr int TOTAL_CHIPS_VALUES = 18;
/// By chip id. The all-in chip is listed as 0: it is worth the whole stake.
inline constexpr std::array<std::int64_t, TOTAL_CHIPS_VALUES> CHIP_VALUE{
    1,      10,     25,      50,      100,       500,       1'000,      5'000,       10'000,
    25'000, 50'000, 100'000, 500'000, 1'000'000, 5'000'000, 10'000'000, 100'000'000, 0};

/// A balance below this chip's value is out of chips.
inline constexpr int CHIP_MIN_ID = 1;
/// The lowest chip that the selector offers.
inline constexpr int CHIP_FIRST_ID = 1;
inline constexpr int CHIP_TUTORIAL_ID = 6;
inline constexpr int CHIP_TUTORIAL_SHIFT_ID = 2;
/// The selector starts this many ids below the best affordable chip.
inline constexpr int LAST_ACTIVE_CHIP_INITIAL_SHIFT = 1;
inline constexpr int CHIP_100M_ID = 16;
inline constexpr int CHIP_ALLIN_ID = 17;

inline constexpr int MAX_CHIPS_IN_LAYOUT = 500;
inline constexpr int MAX_CHIPS_ON_POSITION = 32;
inline constexpr int MAX_CREATED_CHIPS = 5000;

} // namespace Quorvel::Casino::Chips
