#include "core/records/player_data.h"
#include "kit/emoji.h"
#include "poker/seats/emoji/emoji_order.h"

#include <gtest/gtest.h>

namespace Quorvel::Casino::Poker {
namespace {

using namespace EmojiDefs;
using Row = std::vector<Emoji>;

TEST(PokerEmoji, ANewPlayersFiveLeadInCatalogueOrderUntilOneIsUsed) {
    PlayerData data;
    const Row owned = OwnedEmoji(data);
    ASSERT_EQ(owned.size(), 5u);
    EXPECT_EQ(EmojiColumns(int(owned.size())), 3);
    EXPECT_EQ(FrequentEmoji(data, owned, 3),
              (Row{{1, ID_EMOJI_2_AHOJ}, {0, ID_EMOJI_1_ANGRY_1}, {1, ID_EMOJI_2_GOOD_LUCK}}));

    CountEmojiUse(data, owned, {0, ID_EMOJI_1_LAUGH_1});
    EXPECT_EQ(data.emojiUsedCount[0][ID_EMOJI_1_LAUGH_1], 1);
    EXPECT_EQ(FrequentEmoji(data, owned, 3),
              (Row{{0, ID_EMOJI_1_LAUGH_1}, {1, ID_EMOJI_2_AHOJ}, {0, ID_EMOJI_1_ANGRY_1}}));

    // Of two equally used, the earlier in the catalogue comes first.
    CountEmojiUse(data, owned, {0, ID_EMOJI_1_CRY_1});
    EXPECT_EQ(FrequentEmoji(data, owned, 2), (Row{{0, ID_EMOJI_1_CRY_1}, {0, ID_EMOJI_1_LAUGH_1}}));
}

TEST(PokerEmoji, TheGridWidensWithTheCollection) {
    for (const auto& [owned, columns] :
         std::vector<std::pair<int, int>>{{5, 3}, {9, 3}, {10, 4}, {12, 4}, {15, 5}, {51, 5}})
        EXPECT_EQ(EmojiColumns(owned), columns) << owned;

    PlayerData data;
    for (auto& row : data.emojiUnlocked) row.assign(row.size(), true);
    const Row owned = OwnedEmoji(data);
    ASSERT_EQ(owned.size(), size_t(TOTAL_EMOJI));
    EXPECT_EQ(owned.front(), DEFAULT_DEALS_EMOJI_ID.front());
    EXPECT_EQ(owned.back(), PREMIUM_PASS_EMOJI_ID.back());
}

TEST(PokerEmoji, OnlyRealEmojiHaveAnIcon) {
    EXPECT_FALSE(EmojiSprite(0, -1));
    EXPECT_FALSE(EmojiSprite(5, 0));
    EXPECT_FALSE(EmojiSprite(-1, 0));
    EXPECT_FALSE(EmojiSprite(4, 25));
    EXPECT_TRUE(EmojiSprite(4, 24));
}

} // namespace
} // namespace Quorvel::Casino::Poker
