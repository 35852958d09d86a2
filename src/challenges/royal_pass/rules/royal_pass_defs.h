#pragma once

#include "core/defs/record_sizes.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

/// The royal pass: fifty steps, each with a reward on the premium track and most with one on the free track.
namespace Quorvel::Casino::RoyalPassDefs {

inline constexpr int TOTAL_REWARDS = RecordSizes::TOTAL_PASS_REWARDS;
/// Half a step; a step spans twice as much.
inline constexpr int TOTAL_VALUES_PER_REWARD = 10;
inline constexpr int TOTAL_EMOJI_FREE_PASS = RecordSizes::TOTAL_EMOJI_FREE_PASS;
inline constexpr int TOTAL_EMOJI_PREMIUM_PASS = RecordSizes::TOTAL_EMOJI_PREMIUM_PASS;
inline constexpr int TOTAL_FREE_REWARDS = 27;
inline constexpr int TOTAL_PREMUM_REWARDS = 50;

// Reward categories
inline constexpr int ID_CATEGORY_FACE_MALE = 0;
inline constexpr int ID_CATEGORY_FACE_FEMALE = 1;
inline constexpr int ID_CATEGORY_HAIRSTYLE = 2;
inline constexpr int ID_CATEGORY_BEARDS = 3;
inline constexpr int ID_CATEGORY_CLOTHES = 4;
inline constexpr int ID_CATEGORY_HATS = 5;
inline constexpr int ID_CATEGORY_EYEWEAR = 6;
inline constexpr int ID_CATEGORY_ACCESSORIES = 7;
inline constexpr int ID_CATEGORY_EMOJI = 8;
inline constexpr int ID_CATEGORY_CHIPS = 9;
inline constexpr int ID_CATEGORY_WHEELS = 10;
inline constexpr int ID_CATEGORY_TICKETS = 11;
inline constexpr std::array<std::string_view, 12> REWARDS_CATEGORY_NAME{
    "FACE", "FACE", "HAIRSTYLE", "BEARD", "CLOTHES", "HEADWEAR", "EYEWEAR", "ACCESSORIES", "EMOJI", "", "", ""};

// Reward kinds, which place the picture
inline constexpr int REWARD_ID_ITEM = 0;
inline constexpr int REWARD_ID_EMOJI = 1;
inline constexpr int REWARD_ID_CHIPS_FREE = 2;
inline constexpr int REWARD_ID_CHIPS_PREMIUM = 3;
inline constexpr int REWARD_ID_WHEEL_LUCKY = 4;
inline constexpr int REWARD_ID_WHEEL_ROYAL = 5;
inline constexpr int REWARD_ID_TICKET_LUCKY = 6;
inline constexpr int REWARD_ID_TICKET_ROYAL = 7;
inline constexpr std::array<float, 8> REWARD_SCALE{0.6f, 0.55f, 1.5f, 1.0f, 1.0f, 1.5f, 1.0f, 1.0f};
inline constexpr std::array<float, 8> REWARD_LOCAL_POS_X{0, 0, 0, 10, 15, -5, 0, 0};
inline constexpr std::array<float, 8> REWARD_LOCAL_POS_Y{85, 40, 25, 30, 0, 20, 30, 0};

using Steps = std::array<int, TOTAL_REWARDS>;
extern const Steps FREE_REWARDS, FREE_REWARDS_CATEGORIES, FREE_REWARDS_CHARACTER_CUSTOMIZATION_ID, FREE_REWARDS_ID;
extern const Steps PREMIUM_REWARDS, PREMIUM_REWARDS_CATEGORIES, PREMIUM_REWARDS_CHARACTER_CUSTOMIZATION_ID,
    PREMIUM_REWARDS_ID;

inline constexpr std::array FREE_REWARDS_CHIPS_ID{2, 6, 10, 19, 23};
inline constexpr std::array<std::int64_t, 5> FREE_REWARDS_CHIPS{1000, 2000, 3000, 4000, 5000};
inline constexpr std::array FREE_REWARDS_WHEELS_ID{0, 8, 17};
inline constexpr std::array FREE_REWARDS_WHEELS{2, 3, 4};
inline constexpr std::array FREE_REWARDS_TICKETS_ID{4, 12, 21};
inline constexpr std::array FREE_REWARDS_TICKETS{2, 3, 4};
inline constexpr std::array FREE_REWARDS_EMOJI_ID{14, 20};
inline constexpr std::array PREMIUM_REWARDS_CHIPS_ID{2, 8, 14, 20, 26, 32, 38, 44};
inline constexpr std::array<std::int64_t, 8> PREMIUM_REWARDS_CHIPS{100000, 200000, 300000, 400000,
                                                                   500000, 600000, 700000, 800000};
inline constexpr std::array PREMIUM_REWARDS_WHEELS_ID{5, 17, 29, 41};
inline constexpr std::array PREMIUM_REWARDS_WHEELS{5, 5, 5, 5};
inline constexpr std::array PREMIUM_REWARDS_ROYAL_WHEELS_ID{49};
inline constexpr std::array PREMIUM_REWARDS_ROYAL_WHEELS{1};
inline constexpr std::array PREMIUM_REWARDS_TICKETS_ID{11, 23, 35};
inline constexpr std::array PREMIUM_REWARDS_TICKETS{7, 7, 7};
inline constexpr std::array PREMIUM_REWARDS_EMOJI_ID{27};

/// The progress at which a step is reached: 10 for the first, 990 for the last.
float GetCheckPointPositionValue(int id);
constexpr int GetRewardProgressValue(int id) {
    return TOTAL_VALUES_PER_REWARD * (2 * id + 1);
}

/// What a step gives on one track, worked out from the tables.
struct Reward {
    enum class Family { Chips, LuckyWheels, RoyalWheels, LuckyTickets, Emoji, AvatarItem };

    int rewardId = -1; // Its index on the track, which is also its picture's.
    int category = -1;
    int kind = -1;
    Family family = Family::AvatarItem;
    std::int64_t amount = 0; // Chips, spins or tickets.
    int emojiSlot = -1;
    int itemIndex = -1; // Within its avatar category.
};

/// Nothing for an odd step below 46 on the free track, or a step outside 0 to 49.
std::optional<Reward> GetReward(bool premium, int step);

/// What of the mannequin stands behind a reward: [0] its stand, for any avatar item; [1] its body, for clothes.
std::array<bool, 2> MannequinParts(const Reward& reward);

/// The avatar editor's menu id of an avatar category 2 to 7, and its assets id; -1 for any other.
int MenuCategory(int category);
int AssetsCategory(int category);

} // namespace Quorvel::Casino::RoyalPassDefs
