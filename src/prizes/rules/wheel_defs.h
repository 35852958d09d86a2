#pragma once

#include "core/defs/record_sizes.h"

#include <array>
#include <utility>

/// The two prize wheels: chips, positions, draw weights and jackpot levels. Every query takes a position on the
/// wheel (0 … 15, as the segments are counted), never a prize index. Kind 0 is the lucky wheel, 1 the royal one.
namespace Quorvel::Casino::Prizes::WheelDefs {

inline constexpr int TOTAL_WHEEL_CHIPS = 16;
inline constexpr int ID_JACKPOT_LUCKY_WHEEL = 10;
inline constexpr int ID_JACKPOT_ROYAL_WHEEL = 14;
inline constexpr int TOTAL_JACKPOT_UPGRADES = RecordSizes::TOP_JACKPOT_LEVEL;

using Table = std::array<int, TOTAL_WHEEL_CHIPS>;

// By prize index, smallest first
inline constexpr Table CHIPS_LUCKY_WHEEL{10'000, 15'000, 20'000, 25'000, 30'000, 35'000, 40'000, 45'000,
                                         50'000, 55'000, 60'000, 65'000, 70'000, 75'000, 80'000, 85'000};
inline constexpr Table CHIPS_ROYAL_WHEEL{100'000,   250'000,   400'000,   550'000,   700'000,   850'000,
                                         1'000'000, 1'200'000, 1'400'000, 1'600'000, 1'800'000, 2'000'000,
                                         2'200'000, 2'400'000, 2'600'000, 2'800'000};
inline constexpr Table CHIPS_PROBABILITY_LUCKY_WHEEL{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 5, 5, 5, 5, 10};
inline constexpr Table CHIPS_PROBABILITY_ROYAL_WHEEL{0, 0, 0, 0, 5, 5, 5, 5, 5, 30, 20, 10, 5, 3, 2, 5};
// By position: the prize index that stands there
inline constexpr Table CHIPS_ORDER_LUCKY_WHEEL{1, 6, 11, 0, 4, 8, 12, 2, 7, 13, 15, 3, 9, 14, 5, 10};
inline constexpr Table CHIPS_ORDER_ROYAL_WHEEL{2, 7, 12, 3, 10, 1, 8, 11, 14, 5, 9, 13, 0, 4, 15, 6};

// By jackpot level. Reaching level L costs entry L.
inline constexpr std::array<float, TOTAL_JACKPOT_UPGRADES + 1> JACKPOT_UPGRADE_MULTIPLIER{1.0f, 1.2f, 1.4f,
                                                                                          1.6f, 1.8f, 2.0f};
inline constexpr std::array<int, TOTAL_JACKPOT_UPGRADES + 1> JACKPOT_UPGRADE_DIAMONDS_LUCKY_WHEEL{0,  20, 30,
                                                                                                  40, 50, 60};
inline constexpr std::array<int, TOTAL_JACKPOT_UPGRADES + 1> JACKPOT_UPGRADE_DIAMONDS_ROYAL_WHEEL{0,  30,  60,
                                                                                                  90, 120, 150};

int GetLuckyWheelChips(int id, int upgradeId);
int GetRoyalWheelChips(int id, int upgradeId);
int GetLuckyWheelJackpot(int upgradeId);
int GetRoyalWheelJackpot(int upgradeId);
int GetLuckyWheelChipsProbability(int id);
int GetRoyalWheelChipsProbability(int id);

// The same by kind
int GetChips(int kind, int id, int upgradeId);
int GetJackpot(int kind, int upgradeId);
int GetChipsProbability(int kind, int id);
int JackpotPosition(int kind);
/// The smallest and the largest prize other than the jackpot that a spin can land on at that level.
std::pair<int, int> PrizeRange(int kind, int upgradeId);
int UpgradePrice(int kind, int level);

} // namespace Quorvel::Casino::Prizes::WheelDefs
