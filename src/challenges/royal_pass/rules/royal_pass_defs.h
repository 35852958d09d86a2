/*
 * Defines the numbering that the royal pass runs on: categories, kinds, reward numbers per track,
 * and the amounts that belong to them. A step leads to a reward number and a category through the
 * step tables, and the number leads to an amount through the paired id and value arrays below.
 * GetReward follows that path and returns the result as a Reward, so other code needn't read the
 * tables itself. The step tables contain these constants as plain numbers, so renumbering a
 * constant here means changing the tables as well.
 */
#pragma once

#include "core/defs/record_sizes.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

/// The royal pass: fifty steps, each with a reward on the premium track and most with one on the free track.
namespace Quorvel::Casino::RoyalPassDefs {

// Sets the length of every step table and the upper bound for a valid step.
inline constexpr int TOTAL_REWARDS = RecordSizes::TOTAL_PASS_REWARDS;
/// Half a step; a step spans twice as much.
inline constexpr int TOTAL_VALUES_PER_REWARD = 10;
// The emoji counts come from RecordSizes, as the step count does, instead of being repeated here.
inline constexpr int TOTAL_EMOJI_FREE_PASS = RecordSizes::TOTAL_EMOJI_FREE_PASS;
inline constexpr int TOTAL_EMOJI_PREMIUM_PASS = RecordSizes::TOTAL_EMOJI_PREMIUM_PASS;
// The free track has a reward on the 24 even steps from 0 to 46 and on steps 47, 48 and 49, which
// makes 27.
inline constexpr int TOTAL_FREE_REWARDS = 27;
inline constexpr int TOTAL_PREMUM_REWARDS = 50;

// Reward categories
inline constexpr int ID_CATEGORY_FACE_MALE = 0;
// Categories 0 to 7 are avatar items and must stay contiguous, because MannequinParts tests them
// as a range ending at accessories.
inline constexpr int ID_CATEGORY_FACE_FEMALE = 1;
// From here to 7, MenuCategory and AssetsCategory have a translation; the two faces before have
// none.
inline constexpr int ID_CATEGORY_HAIRSTYLE = 2;
inline constexpr int ID_CATEGORY_BEARDS = 3;
inline constexpr int ID_CATEGORY_CLOTHES = 4;
inline constexpr int ID_CATEGORY_HATS = 5;
inline constexpr int ID_CATEGORY_EYEWEAR = 6;
inline constexpr int ID_CATEGORY_ACCESSORIES = 7;
// Categories 8 to 11 each have their own case in GetReward; a new one without a case would be
// taken for an avatar item.
inline constexpr int ID_CATEGORY_EMOJI = 8;
inline constexpr int ID_CATEGORY_CHIPS = 9;
inline constexpr int ID_CATEGORY_WHEELS = 10;
inline constexpr int ID_CATEGORY_TICKETS = 11;
// Indexed by category: 0 and 1 share a name, and 5 gives HEADWEAR.
inline constexpr std::array<std::string_view, 12> REWARDS_CATEGORY_NAME{
    "FACE", "FACE", "HAIRSTYLE", "BEARD", "CLOTHES", "HEADWEAR", "EYEWEAR", "ACCESSORIES", "EMOJI", "", "", ""};

// Reward kinds, which place the picture
inline constexpr int REWARD_ID_ITEM = 0;
// Kinds are a numbering of their own, not to be mixed with categories: chips are category 9
// throughout, but kind 2 on the free track and 3 on the premium one.
inline constexpr int REWARD_ID_EMOJI = 1;
inline constexpr int REWARD_ID_CHIPS_FREE = 2;
inline constexpr int REWARD_ID_CHIPS_PREMIUM = 3;
inline constexpr int REWARD_ID_WHEEL_LUCKY = 4;
inline constexpr int REWARD_ID_WHEEL_ROYAL = 5;
inline constexpr int REWARD_ID_TICKET_LUCKY = 6;
inline constexpr int REWARD_ID_TICKET_ROYAL = 7;
// This array and the two position arrays are indexed by kind, so a new kind needs an entry in all
// three. Free chips, kind 2, have scale 1.5 and position (0, 25); premium chips, kind 3, have
// scale 1 and position (10, 30).
inline constexpr std::array<float, 8> REWARD_SCALE{0.6f, 0.55f, 1.5f, 1.0f, 1.0f, 1.5f, 1.0f, 1.0f};
inline constexpr std::array<float, 8> REWARD_LOCAL_POS_X{0, 0, 0, 10, 15, -5, 0, 0};
inline constexpr std::array<float, 8> REWARD_LOCAL_POS_Y{85, 40, 25, 30, 0, 20, 30, 0};

// The free track's rewards, numbered in step order
inline constexpr int ID_FREE_REWARD_LW_1 = 0;
// Steps without a reward take no number. Up to step 46 the number is half the step, so step 10 has
// reward 5; steps 47 to 49 then have 24 to 26.
inline constexpr int ID_FREE_REWARD_ACC_GRASS_IN_MOUTH = 1;
inline constexpr int ID_FREE_REWARD_CH_1 = 2;
inline constexpr int ID_FREE_REWARD_CLO_CHECKERED_SHIRT = 3;
inline constexpr int ID_FREE_REWARD_LT_1 = 4;
inline constexpr int ID_FREE_REWARD_HAT_STRAWHAT = 5;
inline constexpr int ID_FREE_REWARD_CH_2 = 6;
inline constexpr int ID_FREE_REWARD_EYE_PIRATE_TAPE = 7;
inline constexpr int ID_FREE_REWARD_LW_2 = 8;
inline constexpr int ID_FREE_REWARD_CLO_RED_DRESS = 9;
inline constexpr int ID_FREE_REWARD_CH_3 = 10;
inline constexpr int ID_FREE_REWARD_ACC_SCAR = 11;
inline constexpr int ID_FREE_REWARD_LT_2 = 12;
inline constexpr int ID_FREE_REWARD_EYE_KELVAN_SUNGLASSES = 13;
inline constexpr int ID_FREE_REWARD_E_1 = 14;
inline constexpr int ID_FREE_REWARD_HAT_CAP_FORWARD = 15;
inline constexpr int ID_FREE_REWARD_CLO_HOODIE_WITH_HOOD_DOWN = 16;
inline constexpr int ID_FREE_REWARD_LW_3 = 17;
inline constexpr int ID_FREE_REWARD_BEA_MOUSTACHE = 18;
inline constexpr int ID_FREE_REWARD_CH_4 = 19;
inline constexpr int ID_FREE_REWARD_E_2 = 20;
inline constexpr int ID_FREE_REWARD_LT_3 = 21;
inline constexpr int ID_FREE_REWARD_CLO_LEATHER_JACKET = 22;
inline constexpr int ID_FREE_REWARD_CH_5 = 23;
inline constexpr int ID_FREE_REWARD_ACC_CIGARETTE = 24;
inline constexpr int ID_FREE_REWARD_HAIR_GENTLEMAN_HAIRSTYLE = 25;
inline constexpr int ID_FREE_REWARD_CLO_SUIT_WITH_BOW_TIE = 26;

// The premium track's rewards: one on every step, numbered by it
inline constexpr int ID_PREMIUM_REWARD_HAT_TINFOIL_HAT = 0;
// Since the number equals the step here, moving a reward to another step also changes its number,
// and with it the id lists below that name it.
inline constexpr int ID_PREMIUM_REWARD_EYE_PROTECTIVE_GLASSES = 1;
inline constexpr int ID_PREMIUM_REWARD_CH_1 = 2;
inline constexpr int ID_PREMIUM_REWARD_HAIR_ZORBEL_BLUE_HAIRSTYLE = 3;
inline constexpr int ID_PREMIUM_REWARD_CLO_ZORBEL_COAT_WITH_BLUE_TSHIRT = 4;
inline constexpr int ID_PREMIUM_REWARD_LW_1 = 5;
inline constexpr int ID_PREMIUM_REWARD_ACC_GRUSK_MASK = 6;
inline constexpr int ID_PREMIUM_REWARD_EYE_CYBRAX_EYE = 7;
inline constexpr int ID_PREMIUM_REWARD_CH_2 = 8;
inline constexpr int ID_PREMIUM_REWARD_CLO_OLD_VEST_WITH_SHIRT = 9;
inline constexpr int ID_PREMIUM_REWARD_HAT_TOURIST_HAT = 10;
inline constexpr int ID_PREMIUM_REWARD_LT_1 = 11;
inline constexpr int ID_PREMIUM_REWARD_ACC_BLUE_WAR_PAINT = 12;
inline constexpr int ID_PREMIUM_REWARD_CLO_RAINBOW_TSHIRT = 13;
inline constexpr int ID_PREMIUM_REWARD_CH_3 = 14;
inline constexpr int ID_PREMIUM_REWARD_ACC_CIRCLE_EARRINGS = 15;
inline constexpr int ID_PREMIUM_REWARD_HAIR_GREY_HAIRSTYLE = 16;
inline constexpr int ID_PREMIUM_REWARD_LW_2 = 17;
inline constexpr int ID_PREMIUM_REWARD_EYE_BIG_SUNGLASSES = 18;
inline constexpr int ID_PREMIUM_REWARD_CLO_VORDAS_HOODIE = 19;
inline constexpr int ID_PREMIUM_REWARD_CH_4 = 20;
inline constexpr int ID_PREMIUM_REWARD_HAIR_HEXMOR_HAIRSTYLE = 21;
inline constexpr int ID_PREMIUM_REWARD_ACC_SWORD = 22;
inline constexpr int ID_PREMIUM_REWARD_LT_2 = 23;
inline constexpr int ID_PREMIUM_REWARD_CLO_BLACK_DRESS = 24;
inline constexpr int ID_PREMIUM_REWARD_CLO_BURGUNDY_DRESS = 25;
inline constexpr int ID_PREMIUM_REWARD_CH_5 = 26;
inline constexpr int ID_PREMIUM_REWARD_E = 27;
inline constexpr int ID_PREMIUM_REWARD_HAT_BRIDAL_VEIL = 28;
inline constexpr int ID_PREMIUM_REWARD_LW_3 = 29;
inline constexpr int ID_PREMIUM_REWARD_HAT_HEADPHONES = 30;
inline constexpr int ID_PREMIUM_REWARD_EYE_PILOT_SUNGLASSES = 31;
inline constexpr int ID_PREMIUM_REWARD_CH_6 = 32;
inline constexpr int ID_PREMIUM_REWARD_CLO_HOODIE_WITH_HOOD_UP = 33;
inline constexpr int ID_PREMIUM_REWARD_HAIR_BUN_HAIRSTYLE = 34;
inline constexpr int ID_PREMIUM_REWARD_LT_3 = 35;
inline constexpr int ID_PREMIUM_REWARD_CLO_WHITE_SHIRT = 36;
inline constexpr int ID_PREMIUM_REWARD_CLO_BLACK_TURTLENECK = 37;
inline constexpr int ID_PREMIUM_REWARD_CH_7 = 38;
inline constexpr int ID_PREMIUM_REWARD_HAT_MAFIA_HAT = 39;
inline constexpr int ID_PREMIUM_REWARD_CLO_BATHROBE = 40;
inline constexpr int ID_PREMIUM_REWARD_LW_4 = 41;
inline constexpr int ID_PREMIUM_REWARD_HAT_TIMBLE_HAT = 42;
inline constexpr int ID_PREMIUM_REWARD_CLO_LEOPARD_FUR_COAT = 43;
inline constexpr int ID_PREMIUM_REWARD_CH_8 = 44;
inline constexpr int ID_PREMIUM_REWARD_HAT_LEOPARD_HAT = 45;
inline constexpr int ID_PREMIUM_REWARD_EYE_GOLD_SUNGLASSES = 46;
inline constexpr int ID_PREMIUM_REWARD_CLO_STEELMOK_SUIT = 47;
inline constexpr int ID_PREMIUM_REWARD_HAT_STEELMOK_HELMET = 48;
inline constexpr int ID_PREMIUM_REWARD_RW = 49;

using Steps = std::array<int, TOTAL_REWARDS>;
// Each table needs an entry for all steps. A shorter initializer would still compile and fill the
// rest with 0, which is a valid reward number and category, not the -1 that means none.
extern const Steps FREE_REWARDS, FREE_REWARDS_CATEGORIES, FREE_REWARDS_CHARACTER_CUSTOMIZATION_ID, FREE_REWARDS_ID;
extern const Steps PREMIUM_REWARDS, PREMIUM_REWARDS_CATEGORIES, PREMIUM_REWARDS_CHARACTER_CUSTOMIZATION_ID,
    PREMIUM_REWARDS_ID;

// Each id array is paired by position with the value array after it: the third id, reward 10, goes
// with 3000. Adding an id means adding a value at the same place.
inline constexpr std::array FREE_REWARDS_CHIPS_ID{ID_FREE_REWARD_CH_1, ID_FREE_REWARD_CH_2, ID_FREE_REWARD_CH_3,
                                                  ID_FREE_REWARD_CH_4, ID_FREE_REWARD_CH_5};
inline constexpr std::array<std::int64_t, 5> FREE_REWARDS_CHIPS{1000, 2000, 3000, 4000, 5000};
// Rewards 0, 8 and 17, on steps 0, 16 and 34, give 2, 3 and 4 wheels.
inline constexpr std::array FREE_REWARDS_WHEELS_ID{ID_FREE_REWARD_LW_1, ID_FREE_REWARD_LW_2, ID_FREE_REWARD_LW_3};
inline constexpr std::array FREE_REWARDS_WHEELS{2, 3, 4};
inline constexpr std::array FREE_REWARDS_TICKETS_ID{ID_FREE_REWARD_LT_1, ID_FREE_REWARD_LT_2, ID_FREE_REWARD_LT_3};
inline constexpr std::array FREE_REWARDS_TICKETS{2, 3, 4};
// There is no value array for emoji, because the place in this list is the slot in the player's
// picks. Reordering it would attach existing picks to other rewards.
inline constexpr std::array FREE_REWARDS_EMOJI_ID{ID_FREE_REWARD_E_1, ID_FREE_REWARD_E_2};
inline constexpr std::array PREMIUM_REWARDS_CHIPS_ID{
    ID_PREMIUM_REWARD_CH_1, ID_PREMIUM_REWARD_CH_2, ID_PREMIUM_REWARD_CH_3, ID_PREMIUM_REWARD_CH_4,
    ID_PREMIUM_REWARD_CH_5, ID_PREMIUM_REWARD_CH_6, ID_PREMIUM_REWARD_CH_7, ID_PREMIUM_REWARD_CH_8};
inline constexpr std::array<std::int64_t, 8> PREMIUM_REWARDS_CHIPS{100000, 200000, 300000, 400000,
                                                                   500000, 600000, 700000, 800000};
// Only the lucky wheels of the premium track are listed here. A wheel reward found neither here
// nor in the royal list would come out as lucky wheels with amount 0.
inline constexpr std::array PREMIUM_REWARDS_WHEELS_ID{ID_PREMIUM_REWARD_LW_1, ID_PREMIUM_REWARD_LW_2,
                                                      ID_PREMIUM_REWARD_LW_3, ID_PREMIUM_REWARD_LW_4};
inline constexpr std::array PREMIUM_REWARDS_WHEELS{5, 5, 5, 5};
// GetReward tries this list before the lucky one, so an id entered in both would count as royal.
inline constexpr std::array PREMIUM_REWARDS_ROYAL_WHEELS_ID{ID_PREMIUM_REWARD_RW};
inline constexpr std::array PREMIUM_REWARDS_ROYAL_WHEELS{1};
inline constexpr std::array PREMIUM_REWARDS_TICKETS_ID{ID_PREMIUM_REWARD_LT_1, ID_PREMIUM_REWARD_LT_2,
                                                       ID_PREMIUM_REWARD_LT_3};
inline constexpr std::array PREMIUM_REWARDS_TICKETS{7, 7, 7};
// The premium track has a single emoji reward, so its slot is 0.
inline constexpr std::array PREMIUM_REWARDS_EMOJI_ID{ID_PREMIUM_REWARD_E};

/// The progress at which a step is reached: 10 for the first, 990 for the last.
float GetCheckPointPositionValue(int id);
// Thresholds lie in the middle of each step's span of 20: step 0 covers 0 to 20 and is reached at
// 10, step 2 is reached at 10 * 5 = 50. IsReached compares with this integer form.
constexpr int GetRewardProgressValue(int id) {
    return TOTAL_VALUES_PER_REWARD * (2 * id + 1);
}

/// What a step gives on one track, worked out from the tables.
struct Reward {
    // The family tells which of the fields below carry meaning: amount for chips, wheels and
    // tickets, emojiSlot for an emoji, itemIndex for an avatar item.
    enum class Family { Chips, LuckyWheels, RoyalWheels, LuckyTickets, Emoji, AvatarItem };

    // Unique only within its track: 5 is a hat on the free track and a lucky wheel on the premium
    // one.
    int rewardId = -1; // Its index on the track, which is also its picture's.
    int category = -1;
    // One of the REWARD_ID constants, the index into the scale and position arrays.
    int kind = -1;
    // GetReward sets this in each case of its switch, so the default matters only for a Reward
    // built elsewhere.
    Family family = Family::AvatarItem;
    std::int64_t amount = 0; // Chips, spins or tickets.
    // Stays -1 for everything but an emoji, and ChosenEmoji answers -1 with nothing.
    int emojiSlot = -1;
    int itemIndex = -1; // Within its avatar category.
};

/// Nothing for an odd step below 46 on the free track, or a step outside 0 to 49.
std::optional<Reward> GetReward(bool premium, int step);

/// What of the mannequin stands behind a reward: [0] its stand, for any avatar item; [1] its body, for clothes.
std::array<bool, 2> MannequinParts(const Reward& reward);

/// The avatar editor's menu id of an avatar category 2 to 7, and its assets id; -1 for any other.
int MenuCategory(int category);
// Claim uses this one to find the list of locked items, and skips the grant on -1.
int AssetsCategory(int category);

} // namespace Quorvel::Casino::RoyalPassDefs
