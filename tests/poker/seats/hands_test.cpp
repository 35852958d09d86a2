#include "engine/animation/skeleton.h"
#include "kit/emoji.h"
#include "poker/seats/emoji/emoji_script.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace Quorvel::Casino::Poker {
namespace {

// The dealer's movements pace every hand, so their lengths are part of the table's timing.
TEST(PokerHands, TheDealersMovementsTakeTheirTime) {
    const std::vector<std::pair<const char*, float>> LENGTHS{
        {"deal_1", 0.6f}, {"deal_2", 0.6f}, {"deal_3", 0.6f},   {"deal_4", 0.6f},     {"deal_5", 0.6f},
        {"lift", 0.8f},   {"place", 0.7f},  {"discard", 1.95f}, {"discard_2", 0.98f}, {"shuffle", 4.f}};
    for (const auto& [animation, seconds] : LENGTHS)
        EXPECT_FLOAT_EQ(Skeleton::Length("poker/hands", animation), seconds) << animation;
}

TEST(PokerHands, EveryEmojiHasItsAnimation) {
    for (int set = 0; set < EmojiDefs::TOTAL_EMOJI_SETS; ++set) {
        const std::string skeleton = "poker/emoji_" + std::to_string(set + 1);
        for (int id = 0; id < EmojiDefs::TOTAL_EMOJI_SET_COUNT[set]; ++id)
            EXPECT_GT(Skeleton::Length(skeleton, EmojiScript::AnimationName(set, id)), 0) << set << " " << id;
    }
    EXPECT_STREQ(EmojiScript::AnimationName(4, 25), "");
}

// Each emoji moves in its own way and time, with its eyes apart from its face; one that holds something or shows a
// hand has that part too, so that it can swing, fall or pop on its own.
TEST(PokerHands, EveryEmojiMovesInParts) {
    for (int set = 0; set < EmojiDefs::TOTAL_EMOJI_SETS; ++set) {
        const std::string skeleton = "poker/emoji_" + std::to_string(set + 1);
        std::set<float> lengths;
        for (int id = 0; id < EmojiDefs::TOTAL_EMOJI_SET_COUNT[set]; ++id) {
            const float length = Skeleton::Length(skeleton, EmojiScript::AnimationName(set, id));
            EXPECT_GE(length, 1.2f) << set << " " << id;
            EXPECT_LE(length, 3.f) << set << " " << id;
            lengths.insert(length);
            EXPECT_TRUE(EmojiPart(set, id, "face")) << set << " " << id;
            EXPECT_TRUE(EmojiPart(set, id, "eyes")) << set << " " << id;
        }
        EXPECT_GT(lengths.size(), 1u) << set;
    }
    const std::vector<std::tuple<int, int, const char*>> PARTS{{0, EmojiDefs::ID_EMOJI_1_SLEEP, "prop"},
                                                               {0, EmojiDefs::ID_EMOJI_1_CRY_1, "prop"},
                                                               {1, EmojiDefs::ID_EMOJI_2_AHOJ, "hand"},
                                                               {3, EmojiDefs::ID_EMOJI_4_ROCK, "hand"},
                                                               {4, EmojiDefs::ID_EMOJI_5_HIGH_FIVE, "hand"}};
    for (const auto& [set, id, part] : PARTS) EXPECT_TRUE(EmojiPart(set, id, part)) << set << " " << id << part;
    EXPECT_FALSE(EmojiPart(0, EmojiDefs::ID_EMOJI_1_LAUGH_1, "hand"));
    EXPECT_FALSE(EmojiPart(0, 9, "face"));
}

} // namespace
} // namespace Quorvel::Casino::Poker
