/*
 * Fixes the numbering of the shop's items together with the rewards, limits and waiting times that
 * go with them. Everything is a compile-time constant except the cooldown text, which is built on
 * each call.
 */
#pragma once

#include "core/time/ticks.h"

#include <array>
#include <string>

/// The items of the shop's strip.
namespace Quorvel::Casino::ShopDefs {

// The ids run from 0 without gaps, so TOTAL_SHOP_ITEMS is the last id plus one and has to grow
// with a new item.
inline constexpr int ID_SHOP_SPECIAL_OFFER = 0;
inline constexpr int ID_SHOP_DAILY_REWARD = 1;
inline constexpr int ID_SHOP_FIRST_PURCHASE_BONUS = 2;
inline constexpr int ID_SHOP_PIGGY_BANK = 3;
inline constexpr int ID_SHOP_ROYAL_WHEEL = 4;
inline constexpr int ID_SHOP_LUCKY_TICKET = 5;
inline constexpr int ID_SHOP_IAP_1 = 6;
inline constexpr int ID_SHOP_IAP_2 = 7;
inline constexpr int ID_SHOP_IAP_3 = 8;
inline constexpr int ID_SHOP_IAP_4 = 9;
inline constexpr int ID_SHOP_IAP_5 = 10;
inline constexpr int ID_SHOP_REWARDED_VIDEO = 11;
inline constexpr int TOTAL_SHOP_ITEMS = 12;

inline constexpr std::array SHOP_IAP_REWARD{100'000'000, 30'000'000, 10'000'000, 1'000'000, 100'000};
inline constexpr int FIRST_PURCHASE_BONUS_REWARD = 100'000;

inline constexpr int TOTAL_SPECIAL_OFFERS = 3;
// One index describes one offer across the three arrays: offer 0 is 5,000,000, 3 wheels and 1
// piggy bank.
inline constexpr std::array SPECIAL_OFFER_REWARD{5'000'000, 7'500'000, 10'000'000};
inline constexpr std::array SPECIAL_OFFER_ROYAL_WHEELS{3, 5, 5};
inline constexpr std::array SPECIAL_OFFER_PIGGY_BANKS{1, 2, 3};

inline constexpr int NEW_DAILY_REWARD_HOUR = 11;
inline constexpr int DAILY_REWARD_NOTIFICATION_TOTAL_TEXTS = 14;

inline constexpr std::int64_t PIGGY_BANK_FULL_TUTORIAL = 10'000;
inline constexpr std::int64_t PIGGY_BANK_FULL = 2'500'000;
inline constexpr float PIGGY_BANK_PERCENTAGE_TUTORIAL = 100;
inline constexpr float PIGGY_BANK_PERCENTAGE = 10;

inline constexpr int SHOP_VIDEO_REWARD = 1000;
inline constexpr int SHOP_VIDEO_COOLDOWN_HOURS = 4;

constexpr std::int64_t GetVideoCooldownTicks() {
    return SHOP_VIDEO_COOLDOWN_HOURS * Ticks::PER_HOUR;
}
// Gives "4:00:00", as GetTimeString does for 14400 seconds. From 24 hours on the two would differ,
// since that one splits off days.
inline std::string GetVideoCooldownString() {
    return std::to_string(SHOP_VIDEO_COOLDOWN_HOURS) + ":00:00";
}

} // namespace Quorvel::Casino::ShopDefs
