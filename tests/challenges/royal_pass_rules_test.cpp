/*
 * Checks the reward catalogue, the pictures for its rewards, and the rules for progress, claims
 * and emoji draws, with no scene or screen loaded. The catalogue tests read fixed tables by track
 * and step; the rule tests build a fresh PlayerData, set its progress or unlocks, and look at what
 * the RoyalPass calls write back. Claims pay into two records: chips, wheels and emoji go to
 * PlayerData, avatar items to PlayerDataAvatar. An emoji takes two calls in order, since PickEmoji
 * settles which one a slot holds and Claim then unlocks it. Draws use seeded Random objects, so a
 * failure repeats with the same numbers.
 */
#include "challenges/royal_pass/rules/royal_pass.h"
#include "challenges/royal_pass/screen/royal_pass_sprites.h"
#include "core/records/player_data.h"
#include "core/records/player_data_avatar.h"
#include "engine/base/random.h"

#include <gtest/gtest.h>

namespace Quorvel::Casino {
namespace {

using namespace RoyalPassDefs;
using Family = Reward::Family;

TEST(RoyalPassCatalogue, GivesEachStepItsRewards) {
    // Steps count from 0. In these rows, avatar items and emoji carry amount 0, and an item index
    // of -1 marks a reward that is no avatar item.
    const struct {
        bool premium;
        int step;
        int rewardId;
        Family family;
        std::int64_t amount;
        int category, item;
    } cases[]{
        {false, 0, ID_FREE_REWARD_LW_1, Family::LuckyWheels, 2, ID_CATEGORY_WHEELS, -1},
        {false, 2, ID_FREE_REWARD_ACC_GRASS_IN_MOUTH, Family::AvatarItem, 0, ID_CATEGORY_ACCESSORIES, 4},
        {false, 4, ID_FREE_REWARD_CH_1, Family::Chips, 1000, ID_CATEGORY_CHIPS, -1},
        {false, 28, ID_FREE_REWARD_E_1, Family::Emoji, 0, ID_CATEGORY_EMOJI, -1},
        {false, 36, ID_FREE_REWARD_BEA_MOUSTACHE, Family::AvatarItem, 0, ID_CATEGORY_BEARDS, 15},
        {false, 42, ID_FREE_REWARD_LT_3, Family::LuckyTickets, 4, ID_CATEGORY_TICKETS, -1},
        {false, 47, ID_FREE_REWARD_ACC_CIGARETTE, Family::AvatarItem, 0, ID_CATEGORY_ACCESSORIES, 5},
        {false, 49, ID_FREE_REWARD_CLO_SUIT_WITH_BOW_TIE, Family::AvatarItem, 0, ID_CATEGORY_CLOTHES, 13},
        {true, 0, ID_PREMIUM_REWARD_HAT_TINFOIL_HAT, Family::AvatarItem, 0, ID_CATEGORY_HATS, 3},
        {true, 1, ID_PREMIUM_REWARD_EYE_PROTECTIVE_GLASSES, Family::AvatarItem, 0, ID_CATEGORY_EYEWEAR, 2},
        {true, 2, ID_PREMIUM_REWARD_CH_1, Family::Chips, 100000, ID_CATEGORY_CHIPS, -1},
        {true, 5, ID_PREMIUM_REWARD_LW_1, Family::LuckyWheels, 5, ID_CATEGORY_WHEELS, -1},
        {true, 27, ID_PREMIUM_REWARD_E, Family::Emoji, 0, ID_CATEGORY_EMOJI, -1},
        {true, 35, ID_PREMIUM_REWARD_LT_3, Family::LuckyTickets, 7, ID_CATEGORY_TICKETS, -1},
        {true, 44, ID_PREMIUM_REWARD_CH_8, Family::Chips, 800000, ID_CATEGORY_CHIPS, -1},
        {true, 49, ID_PREMIUM_REWARD_RW, Family::RoyalWheels, 1, ID_CATEGORY_WHEELS, -1},
    };
    for (const auto& c : cases) {
        const std::optional<Reward> reward = GetReward(c.premium, c.step);
        // Stops the test at a step without a reward, because the lines below dereference the
        // optional.
        ASSERT_TRUE(reward) << c.step;
        EXPECT_EQ(reward->rewardId, c.rewardId) << c.step;
        EXPECT_EQ(reward->family, c.family) << c.step;
        EXPECT_EQ(reward->amount, c.amount) << c.step;
        EXPECT_EQ(reward->category, c.category) << c.step;
        EXPECT_EQ(reward->itemIndex, c.item) << c.step;
    }
    // The catalogue has to hold exactly as many rewards as the two constants claim, so adding or
    // removing a reward means changing its track's total as well.
    int free = 0, premium = 0;
    for (int step = 0; step < TOTAL_REWARDS; ++step) free += int(GetReward(false, step).has_value());
    for (int step = 0; step < TOTAL_REWARDS; ++step) premium += int(GetReward(true, step).has_value());
    EXPECT_EQ(free, TOTAL_FREE_REWARDS);
    EXPECT_EQ(premium, TOTAL_PREMUM_REWARDS);
    // A step inside the range may still be empty on the free track, and step 50 lies just past the
    // last one, 49. Both give an empty optional.
    EXPECT_FALSE(GetReward(false, 1));
    EXPECT_FALSE(GetReward(true, 50));
    // The emoji slot counts within one track: the free emoji at step 40 uses slot 1, while the
    // premium one at step 27 uses slot 0 of its own track.
    EXPECT_EQ(GetReward(false, 40)->emojiSlot, 1);
    EXPECT_EQ(GetReward(true, 27)->emojiSlot, 0);
    // Both ends fit checkpoints 20 apart starting at 10: 10 + 49 * 20 = 990.
    EXPECT_EQ(GetCheckPointPositionValue(0), 10);
    EXPECT_EQ(GetCheckPointPositionValue(49), 990);
    EXPECT_EQ(REWARDS_CATEGORY_NAME[ID_CATEGORY_HATS], "HEADWEAR");
}

TEST(RoyalPassCatalogue, ShowsItemsOnAMannequinAndPilesChipsByTheirAmount) {
    int items = 0, clothes = 0;
    for (const bool premium : {false, true})
        for (int step = 0; step < TOTAL_REWARDS; ++step) {
            const std::optional<Reward> reward = GetReward(premium, step);
            if (!reward) continue;
            // The first flag asks for the mannequin at all, the second for its clothed part. A hat
            // gives {true, false}, a suit {true, true}, and chips {false, false}.
            const std::array<bool, 2> parts = MannequinParts(*reward);
            EXPECT_EQ(parts[0], reward->family == Family::AvatarItem) << premium << " " << step;
            EXPECT_EQ(parts[1], reward->category == ID_CATEGORY_CLOTHES) << premium << " " << step;
            items += parts[0], clothes += parts[1];
        }
    // Keeps the loop from passing on an empty catalogue, and requires at least one avatar item
    // that is not clothing.
    EXPECT_GT(clothes, 0);
    EXPECT_GT(items, clothes);

    // Each reward id has its picture; avatar items and emoji are drawn otherwise.
    const RoyalPassSprites sprites;
    // The number passed here is a reward id, not a step: free step 2 gives an accessory, yet free
    // id 2 shows the chips that the catalogue places at step 4.
    EXPECT_EQ(sprites.Get(false, 2).Name(), "item/chips_1");  // 1000 chips
    EXPECT_EQ(sprites.Get(false, 23).Name(), "item/chips_3"); // 5000
    EXPECT_EQ(sprites.Get(true, 2).Name(), "item/chips_3");   // 100 000
    EXPECT_EQ(sprites.Get(true, 20).Name(), "item/chips_5");  // 400 000
    EXPECT_EQ(sprites.Get(true, 44).Name(), "item/chips_6");  // 800 000
    EXPECT_EQ(sprites.Get(true, 49).Name(), "item/royal_wheel");
    EXPECT_EQ(sprites.Get(false, 0).Name(), "item/lucky_wheel");
    EXPECT_EQ(sprites.Get(false, 4).Name(), "item/lucky_ticket");
    // An id past the end or below zero gives an empty sprite instead of reading outside the table.
    EXPECT_FALSE(sprites.Get(true, 50));
    EXPECT_FALSE(sprites.Get(false, -1));
}

TEST(RoyalPass, At52ReachesThreeStepsAndFiveRewards) {
    PlayerData data;
    data.royalPassProgress = 52;
    // Progress 52 has passed the checkpoints at 10, 30 and 50. Three premium rewards and two free
    // ones are open, as free step 1 is empty, which makes 5.
    EXPECT_EQ(RoyalPass::BadgeCount(data), 5);
    // The target is the next checkpoint ahead, 70 for step 3. Beyond the last one at 990 it
    // becomes 1000.
    EXPECT_EQ(RoyalPass::CheckpointTarget(52), 70);
    EXPECT_EQ(RoyalPass::CheckpointTarget(1000), 1000);
    EXPECT_TRUE(RoyalPass::CanClaim(data, true, 1));
    EXPECT_FALSE(RoyalPass::CanClaim(data, false, 1));
    EXPECT_FALSE(RoyalPass::CanClaim(data, true, 3));

    // With nothing claimed, the preview shows the furthest step reached rather than the first one
    // waiting, and the premium reward although step 2 has a free one too.
    const auto preview = RoyalPass::NextReward(data);
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->step, 2);
    EXPECT_TRUE(preview->premium);
    EXPECT_TRUE(preview->readyToClaim);

    PlayerDataAvatar avatar;
    const std::int64_t total = data.total;
    // The loop also claims the empty free step 1, which must change nothing. The 100000 chips come
    // from premium step 2 and the two wheels from free step 0.
    for (const bool premium : {false, true})
        for (int step = 0; step < 3; ++step) RoyalPass::Claim(data, avatar, premium, step);
    EXPECT_EQ(data.total, total + 100000);
    EXPECT_EQ(data.wheelCount[0], 2);
    EXPECT_FALSE(avatar.assetsLockedAccessories[4]);
    EXPECT_FALSE(avatar.assetsLockedHats[3]);
    EXPECT_FALSE(avatar.assetsLockedEyewears[2]);
    EXPECT_EQ(RoyalPass::BadgeCount(data), 0);
    // One claim repeats a reward already taken and the other asks for a step not yet reached. Both
    // are refused, and the total below shows that neither paid.
    EXPECT_FALSE(RoyalPass::Claim(data, avatar, true, 2));
    EXPECT_FALSE(RoyalPass::Claim(data, avatar, true, 3));
    EXPECT_EQ(data.total, total + 100000);

    // Once the reached rewards are claimed, the preview moves on to the first step still ahead and
    // reports it as not ready.
    const auto next = RoyalPass::NextReward(data);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->step, 3);
    EXPECT_TRUE(next->premium);
    EXPECT_FALSE(next->readyToClaim);
}

TEST(RoyalPass, ClaimsTheRoyalWheelAndTheDrawnEmoji) {
    PlayerData data;
    PlayerDataAvatar avatar;
    data.royalPassProgress = 1000;
    RoyalPass::Claim(data, avatar, true, 49);
    // Royal wheels are counted at index 1, apart from the lucky wheels at index 0.
    EXPECT_EQ(data.wheelCount[1], 1);

    Random random(3);
    ASSERT_TRUE(RoyalPass::PickEmoji(data, true, 0, random));
    // A slot that already holds an emoji is not drawn again, so the player's pending reward stays
    // the same.
    EXPECT_FALSE(RoyalPass::PickEmoji(data, true, 0, random));
    const EmojiDefs::Emoji emoji = *RoyalPass::ChosenEmoji(data, true, 0);
    // Drawing only reserves the emoji; it stays locked until step 27, which owns premium slot 0,
    // is claimed.
    EXPECT_FALSE(data.emojiUnlocked[std::size_t(emoji[0])][std::size_t(emoji[1])]);
    RoyalPass::Claim(data, avatar, true, 27);
    EXPECT_TRUE(data.emojiUnlocked[std::size_t(emoji[0])][std::size_t(emoji[1])]);
}

TEST(RoyalPass, DrawsEmojiThePlayerLacksAndNoSlotHolds) {
    for (int seed = 0; seed < 30; ++seed) {
        PlayerData data;
        Random random{std::uint64_t(seed)};
        // All but two of the free pool are unlocked already.
        for (int p = 2; p < int(EmojiDefs::FREE_PASS_EMOJI_ID.size()); ++p) {
            // The slots store positions in this pool, while the unlock table is indexed by the set
            // and id found at that position.
            const auto [set, id] = EmojiDefs::FREE_PASS_EMOJI_ID[std::size_t(p)];
            data.emojiUnlocked[std::size_t(set)][std::size_t(id)] = true;
        }
        RoyalPass::PickEmoji(data, false, 0, random);
        RoyalPass::PickEmoji(data, false, 1, random);
        // The two slots must share out positions 0 and 1, but either may get either one, hence the
        // comparison by minimum and maximum.
        EXPECT_EQ(std::min(data.freePassEmojiId[0], data.freePassEmojiId[1]), 0);
        EXPECT_EQ(std::max(data.freePassEmojiId[0], data.freePassEmojiId[1]), 1);

        // With the whole pool unlocked, any other than the other slot's.
        PlayerData full;
        for (const auto& [set, id] : EmojiDefs::FREE_PASS_EMOJI_ID)
            full.emojiUnlocked[std::size_t(set)][std::size_t(id)] = true;
        full.freePassEmojiId[1] = 5;
        RoyalPass::PickEmoji(full, false, 0, random);
        EXPECT_NE(full.freePassEmojiId[0], 5);
        // A negative position would also differ from 5, so this makes sure something was really
        // drawn.
        EXPECT_GE(full.freePassEmojiId[0], 0);
    }
}

TEST(RoyalPass, DrawsEachEmojiThePlayerLacksAsOften) {
    // Behind a run of unlocked emoji, the next one must not be drawn in their place.
    PlayerData unlocked;
    // Locks in a gap: position 0 stays available, 1 to 5 do not, and the rest do. Moving forward
    // from an unlocked hit would give position 6 six shares; in a pool of 20 that is 6/20 = 0.30
    // instead of 1/15 = 0.067.
    for (int p = 1; p <= 5; ++p) {
        const auto [set, id] = EmojiDefs::FREE_PASS_EMOJI_ID[std::size_t(p)];
        unlocked.emojiUnlocked[std::size_t(set)][std::size_t(id)] = true;
    }
    const int available = int(EmojiDefs::FREE_PASS_EMOJI_ID.size()) - 5;
    constexpr int DRAWS = 4000;
    std::vector<int> drawn(EmojiDefs::FREE_PASS_EMOJI_ID.size());
    Random random{7};
    for (int draw = 0; draw < DRAWS; ++draw) {
        // Each draw needs a fresh copy, because a filled slot refuses another draw.
        PlayerData data = unlocked;
        RoyalPass::PickEmoji(data, false, 0, random);
        ++drawn[std::size_t(data.freePassEmojiId[0])];
    }
    for (std::size_t p = 0; p < drawn.size(); ++p) {
        if (p >= 1 && p <= 5) {
            EXPECT_EQ(drawn[p], 0) << p;
        } else {
            // Over 4000 draws the standard deviation of a share is at most about 0.008, so 0.03
            // leaves room for chance yet still catches a clear bias.
            EXPECT_NEAR(double(drawn[p]) / DRAWS, 1.0 / available, 0.03) << p;
        }
    }
}

} // namespace
} // namespace Quorvel::Casino
