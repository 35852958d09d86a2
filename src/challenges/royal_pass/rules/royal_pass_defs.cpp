/*
 * Holds the step tables of both tracks and turns a step into a Reward. The tables are parallel:
 * one step index reads the reward's number, category, kind and avatar item. GetReward then uses
 * the category to choose a family and looks the reward's number up in that family's id list, whose
 * place gives the amount or the emoji slot. The remaining functions translate a reward's category
 * for the avatar code and for the mannequin. A change to one step therefore has to be made in all
 * four tables of its track, and in the id lists if its number moves.
 */
#include "challenges/royal_pass/rules/royal_pass_defs.h"

#include "core/defs/avatar_defs.h"

#include <algorithm>

namespace Quorvel::Casino::RoyalPassDefs {

// By step: the reward's index on its track, its category, its avatar item and its kind; -1 for none.
const Steps FREE_REWARDS{0,  -1, 1,  -1, 2,  -1, 3,  -1, 4,  -1, 5,  -1, 6,  -1, 7,  -1, 8,
                         -1, 9,  -1, 10, -1, 11, -1, 12, -1, 13, -1, 14, -1, 15, -1, 16, -1,
                         17, -1, 18, -1, 19, -1, 20, -1, 21, -1, 22, -1, 23, 24, 25, 26};
// The values are the ID_CATEGORY constants: step 0 holds 10, wheels, and step 2 holds 7, an
// accessory.
const Steps FREE_REWARDS_CATEGORIES{10, -1, 7,  -1, 9,  -1, 4,  -1, 11, -1, 5,  -1, 9,  -1, 6,  -1, 10,
                                    -1, 4,  -1, 9,  -1, 7,  -1, 11, -1, 6,  -1, 8,  -1, 5,  -1, 4,  -1,
                                    10, -1, 3,  -1, 9,  -1, 8,  -1, 11, -1, 4,  -1, 9,  7,  2,  4};
// The item's index within its category, and -1 also on steps whose reward is no avatar item, such
// as the chips on step 4.
const Steps FREE_REWARDS_CHARACTER_CUSTOMIZATION_ID{-1, -1, 4,  -1, -1, -1, 14, -1, -1, -1, 11, -1, -1, -1, 5,  -1, -1,
                                                    -1, 18, -1, -1, -1, 3,  -1, -1, -1, 7,  -1, -1, -1, 15, -1, 19, -1,
                                                    -1, -1, 15, -1, -1, -1, -1, -1, -1, -1, 2,  -1, -1, 5,  12, 13};
// The values are the REWARD_ID constants: 4 on step 0 for a lucky wheel, 2 on step 4 for free
// chips.
const Steps FREE_REWARDS_ID{4, -1, 0, -1, 2, -1, 0, -1, 6, -1, 0, -1, 2, -1, 0, -1, 4, -1, 0, -1, 2, -1, 0, -1, 6, -1,
                            0, -1, 1, -1, 0, -1, 0, -1, 4, -1, 0, -1, 2, -1, 1, -1, 6, -1, 0, -1, 2, 0,  0, 0};
// No step is empty on this track, so each number equals its step.
const Steps PREMIUM_REWARDS{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                            17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33,
                            34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49};
const Steps PREMIUM_REWARDS_CATEGORIES{5,  6,  9, 2, 4, 10, 7,  6,  9, 4, 5, 11, 7,  4, 9, 7, 2,
                                       10, 6,  4, 9, 2, 7,  11, 4,  4, 9, 8, 5,  10, 5, 6, 9, 4,
                                       2,  11, 4, 4, 9, 5,  4,  10, 5, 4, 9, 5,  6,  4, 5, 10};
const Steps PREMIUM_REWARDS_CHARACTER_CUSTOMIZATION_ID{
    3, 2,  -1, 10, 12, -1, 2, 4,  -1, 20, 12, -1, 1,  15, -1, 6, 13, -1, 1, 17, -1, 11, 8, -1, 6,
    4, -1, -1, 2,  -1, 6,  8, -1, 5,  9,  -1, 16, 11, -1, 7,  7, -1, 4,  3, -1, 1,  3,  8, 5,  -1};
// Chips have kind 3 here and 2 on the free track, so the two can be drawn differently.
const Steps PREMIUM_REWARDS_ID{0, 0, 3, 0, 0, 4, 0, 0, 3, 0, 0, 6, 0, 0, 3, 0, 0, 4, 0, 0, 3, 0, 0, 6, 0,
                               0, 3, 1, 0, 4, 0, 0, 3, 0, 0, 6, 0, 0, 3, 0, 0, 4, 0, 0, 3, 0, 0, 0, 0, 5};

namespace {

/// The entry of `values` at the place of `id` in `ids`, or nothing.
template <class Ids, class Values>
std::optional<std::int64_t> Lookup(const Ids& ids, const Values& values, int id) {
    // Both arrays must keep the same order, since the place found in one reads the other: free
    // reward 6 is at place 1 of the chips ids, which gives 2000.
    const auto found = std::ranges::find(ids, id);
    if (found == ids.end()) return std::nullopt;
    return std::int64_t(values[std::size_t(found - ids.begin())]);
}

// The place itself is the answer here, with -1 for an id not listed: free reward 20 is at place 1
// of the emoji ids.
template <class Ids>
int PlaceOf(const Ids& ids, int id) {
    const auto found = std::ranges::find(ids, id);
    return found == ids.end() ? -1 : int(found - ids.begin());
}

} // namespace

float GetCheckPointPositionValue(int id) {
    // The same sum as GetRewardProgressValue, as a float: step 3 gives 10 + 60 = 70.
    return float(TOTAL_VALUES_PER_REWARD + 2 * id * TOTAL_VALUES_PER_REWARD);
}

std::optional<Reward> GetReward(bool premium, int step) {
    if (step < 0 || step >= TOTAL_REWARDS) return std::nullopt;
    // 1. The step's entry in its track's tables; a step with no reward on that track has none.
    const std::size_t s = std::size_t(step);
    Reward reward;
    reward.rewardId = premium ? PREMIUM_REWARDS[s] : FREE_REWARDS[s];
    // Leaves before the other tables are read, as their entries for such a step are -1 as well.
    if (reward.rewardId == -1) return std::nullopt;
    reward.category = premium ? PREMIUM_REWARDS_CATEGORIES[s] : FREE_REWARDS_CATEGORIES[s];
    reward.kind = premium ? PREMIUM_REWARDS_ID[s] : FREE_REWARDS_ID[s];
    reward.itemIndex =
        premium ? PREMIUM_REWARDS_CHARACTER_CUSTOMIZATION_ID[s] : FREE_REWARDS_CHARACTER_CUSTOMIZATION_ID[s];
    // 2. The amount, from the table of the reward's category. The royal track's wheels are royal wheels where its own
    //    table lists them, and lucky wheels otherwise.
    using enum Reward::Family;
    const int id = reward.rewardId;
    // Free step 12, for example, has reward 6 in category 9, so it becomes Chips with an amount of
    // 2000. An id missing from its list gives an amount of 0.
    switch (reward.category) {
    case ID_CATEGORY_CHIPS:
        reward.family = Chips;
        reward.amount = (premium ? Lookup(PREMIUM_REWARDS_CHIPS_ID, PREMIUM_REWARDS_CHIPS, id)
                                 : Lookup(FREE_REWARDS_CHIPS_ID, FREE_REWARDS_CHIPS, id))
                            .value_or(0);
        break;
    case ID_CATEGORY_WHEELS:
        // Reward 49 is in the royal list and gives one royal wheel; reward 5 is not, and gives
        // five lucky ones.
        if (premium && PlaceOf(PREMIUM_REWARDS_ROYAL_WHEELS_ID, id) >= 0) {
            reward.family = RoyalWheels;
            reward.amount = Lookup(PREMIUM_REWARDS_ROYAL_WHEELS_ID, PREMIUM_REWARDS_ROYAL_WHEELS, id).value_or(0);
        } else {
            reward.family = LuckyWheels;
            reward.amount = (premium ? Lookup(PREMIUM_REWARDS_WHEELS_ID, PREMIUM_REWARDS_WHEELS, id)
                                     : Lookup(FREE_REWARDS_WHEELS_ID, FREE_REWARDS_WHEELS, id))
                                .value_or(0);
        }
        break;
    case ID_CATEGORY_TICKETS:
        reward.family = LuckyTickets;
        reward.amount = (premium ? Lookup(PREMIUM_REWARDS_TICKETS_ID, PREMIUM_REWARDS_TICKETS, id)
                                 : Lookup(FREE_REWARDS_TICKETS_ID, FREE_REWARDS_TICKETS, id))
                            .value_or(0);
        break;
    case ID_CATEGORY_EMOJI:
        reward.family = Emoji;
        // Slots count within a track: free rewards 14 and 20 use slots 0 and 1, premium reward 27
        // uses slot 0.
        reward.emojiSlot = premium ? PlaceOf(PREMIUM_REWARDS_EMOJI_ID, id) : PlaceOf(FREE_REWARDS_EMOJI_ID, id);
        break;
    // The avatar categories, 0 to 7, have no case of their own and arrive here; their item index
    // is already set.
    default: reward.family = AvatarItem; break;
    }
    return reward;
}

// The menu and the assets number their categories separately, so the two translations can't stand
// in for each other. Faces have no entry in either.
int MenuCategory(int category) {
    using namespace CharacterCustomizationDefs;
    switch (category) {
    case ID_CATEGORY_HAIRSTYLE: return ID_MENU_CATEGORY_HAIRSTYLE;
    case ID_CATEGORY_BEARDS: return ID_MENU_CATEGORY_BEARD;
    case ID_CATEGORY_EYEWEAR: return ID_MENU_CATEGORY_EYEWEAR;
    case ID_CATEGORY_CLOTHES: return ID_MENU_CATEGORY_CLOTHES;
    case ID_CATEGORY_HATS: return ID_MENU_CATEGORY_HATS;
    case ID_CATEGORY_ACCESSORIES: return ID_MENU_CATEGORY_ACCESSORIES;
    default: return -1;
    }
}

// Claim relies on the -1 to skip a category that has no list of locked items.
int AssetsCategory(int category) {
    using namespace CharacterCustomizationDefs;
    switch (category) {
    case ID_CATEGORY_HAIRSTYLE: return ID_ASSETS_CATEGORY_HAIRSTYLE;
    case ID_CATEGORY_BEARDS: return ID_ASSETS_CATEGORY_BEARD;
    case ID_CATEGORY_EYEWEAR: return ID_ASSETS_CATEGORY_EYEWEAR;
    case ID_CATEGORY_CLOTHES: return ID_ASSETS_CATEGORY_CLOTHES;
    case ID_CATEGORY_HATS: return ID_ASSETS_CATEGORY_HAT;
    case ID_CATEGORY_ACCESSORIES: return ID_ASSETS_CATEGORY_ACCESSORIES;
    default: return -1;
    }
}

std::array<bool, 2> MannequinParts(const Reward& reward) {
    // AvatarItem is also the family of a default Reward, so the category range is checked too; its
    // -1 fails there. A hat gives {true, false}, clothes give {true, true}.
    const bool item = reward.family == Reward::Family::AvatarItem && reward.category >= ID_CATEGORY_FACE_MALE &&
                      reward.category <= ID_CATEGORY_ACCESSORIES;
    return {item, item && reward.category == ID_CATEGORY_CLOTHES};
}

} // namespace Quorvel::Casino::RoyalPassDefs
