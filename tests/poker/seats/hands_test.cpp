#include "engine/animation/skeleton.h"
#include "poker/seats/emoji/emoji_script.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace Quorvel::Casino::Poker
