/*
 * Checks the rules behind the emoji picker without a scene: which emoji a player owns, which of
 * them lead, how wide the grid is and how far it scrolls. The functions work on a PlayerData or a
 * plain count, so each test builds its own input and shares nothing with the others. The list from
 * OwnedEmoji() is in catalogue order, and both the counting of uses and the choice of the leading
 * ones take it as input.
 */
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
    // One use outranks any place in the catalogue. The unused ones keep their order behind it, and
    // the third of them no longer fits in a row of three.
    EXPECT_EQ(FrequentEmoji(data, owned, 3),
              (Row{{0, ID_EMOJI_1_LAUGH_1}, {1, ID_EMOJI_2_AHOJ}, {0, ID_EMOJI_1_ANGRY_1}}));

    // Of two equally used, the earlier in the catalogue comes first.
    CountEmojiUse(data, owned, {0, ID_EMOJI_1_CRY_1});
    EXPECT_EQ(FrequentEmoji(data, owned, 2), (Row{{0, ID_EMOJI_1_CRY_1}, {0, ID_EMOJI_1_LAUGH_1}}));
}

TEST(PokerEmoji, TheGridWidensWithTheCollection) {
    // The cases fit one rule: as many columns as keep the grid to three rows, but no fewer than 3
    // and no more than 5. So 9 still fit in 3 columns, 10 need 4, and 51 stay at 5 and run to 11
    // rows.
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

TEST(PokerEmoji, TheGridScrollsOnlyForALargeCollection) {
    struct Case {
        int owned, columns;
        bool scrolls;
        float frameWidth, viewHeight, contentHeight;
    };
    // Scrolling starts at 16, the first count that needs a fourth row of five. From there each
    // further row adds 195 to the content: 850 for 4 rows, 1045 for 5 and 850 + 7 * 195 = 2215 for
    // 11. The view stays at 774.
    for (const Case& c : {Case{5, 3, false, 875, 652, 652},
                          {9, 3, false, 875, 652, 652},
                          {10, 4, false, 1165, 652, 652},
                          {15, 5, false, 1460, 652, 652},
                          {16, 5, true, 1460, 774, 850},
                          {20, 5, true, 1460, 774, 850},
                          {21, 5, true, 1460, 774, 1045},
                          {51, 5, true, 1460, 774, 2215}}) {
        const EmojiGridLayout layout = GetEmojiGridLayout(c.owned);
        EXPECT_EQ(layout.columns, c.columns) << c.owned;
        EXPECT_EQ(int(layout.columnX.size()), c.columns) << c.owned;
        EXPECT_EQ(layout.scrolls, c.scrolls) << c.owned;
        EXPECT_EQ(layout.frameWidth, c.frameWidth) << c.owned;
        EXPECT_EQ(layout.viewHeight, c.viewHeight) << c.owned;
        EXPECT_EQ(layout.contentHeight, c.contentHeight) << c.owned;
        // Every row of the grid lies within its content.
        const int rows = (c.owned + c.columns - 1) / c.columns;
        // The first row's centre lies at firstRowY, so the last row's lower edge is half a pitch
        // past its own centre: for 21 emoji in 5 rows, 4.5 pitches down.
        EXPECT_LE(layout.firstRowY + layout.rowPitch * (float(rows) - 0.5f), layout.contentHeight) << c.owned;
    }
    EXPECT_FLOAT_EQ(GetEmojiGridLayout(51).scrollStep, 0.13f);
    EXPECT_FLOAT_EQ(GetEmojiGridLayout(16).scrollStep, 0.2f);
}

TEST(PokerEmoji, AChosenEmojiThatIsCutOffScrollsIntoTheBand) {
    const EmojiGridLayout layout = GetEmojiGridLayout(51);
    constexpr float CELL = 180;
    // Feeds each offset back in, as successive frames would, until one comes back unchanged; the
    // limit of 100 ends a scroll that never settles. The starting offset is kept in the list, so a
    // size of 1 means that nothing moved.
    const auto settle = [&](int place, float offset) {
        std::vector<float> offsets{offset};
        for (int frame = 0; frame < 100; ++frame) {
            const float next = ScrollTowardsPlace(layout, place, CELL, offsets.back());
            if (next == offsets.back()) break;
            offsets.push_back(next);
        }
        return offsets;
    };
    // The fourth row is cut off at the bottom of the band: a few frames later it is whole.
    const std::vector<float> down = settle(15, 0);
    EXPECT_GT(down.size(), 1u);
    EXPECT_LE(down.size(), 4u);
    EXPECT_TRUE(std::ranges::is_sorted(down));
    // Place 15 in five columns is row 3 counted from 0. Taking off the offset turns its place in
    // the content into its place in the band.
    const float centre = layout.firstRowY + 3 * layout.rowPitch - down.back();
    EXPECT_GE(centre - CELL / 2, 0);
    EXPECT_LE(centre + CELL / 2, layout.viewHeight);
    // At the end of the grid, the first row goes back up until it is whole.
    const float range = layout.contentHeight - layout.viewHeight;
    const std::vector<float> up = settle(0, range);
    EXPECT_GE(layout.firstRowY - up.back() - CELL / 2, 0);
    EXPECT_TRUE(std::ranges::is_sorted(up, std::greater{}));
    // A whole cell does not move the grid, and a grid that does not scroll stays put.
    EXPECT_EQ(settle(5, 0).size(), 1u);
    EXPECT_EQ(settle(10, 0).size(), 1u);
    // 15 is the largest collection that fits, and 14 its last place.
    EXPECT_EQ(ScrollTowardsPlace(GetEmojiGridLayout(15), 14, CELL, 0), 0);
}

// Sets run from 0 to 4, and the last set ends at 24. An index just outside either range gives no
// icon.
TEST(PokerEmoji, OnlyRealEmojiHaveAnIcon) {
    EXPECT_FALSE(EmojiSprite(0, -1));
    EXPECT_FALSE(EmojiSprite(5, 0));
    EXPECT_FALSE(EmojiSprite(-1, 0));
    EXPECT_FALSE(EmojiSprite(4, 25));
    EXPECT_TRUE(EmojiSprite(4, 24));
}

} // namespace
} // namespace Quorvel::Casino::Poker
