/*
 * Builds a list of pictures per track once, at construction, by walking the reward tables, and
 * afterwards answers from those lists by track and reward id. Emoji and avatar items keep an empty
 * sprite. FitRewardPicture works apart from the lists, turning a kind's scale and offset into a
 * picture's size and place.
 */
#include "challenges/royal_pass/screen/royal_pass_sprites.h"

#include "challenges/royal_pass/rules/royal_pass_defs.h"
#include "kit/emoji.h"

#include <algorithm>
#include <array>
#include <string>

namespace Quorvel::Casino {

using namespace RoyalPassDefs;

namespace {

/// A taller pile for more chips, on both tracks alike: from one stack for a thousand to six for the largest.
int ChipsPile(std::int64_t amount) {
    // Bounds are inclusive and each one reached adds a stack: 5000 reaches two, giving picture 3.
    constexpr std::array<std::int64_t, 5> FROM{3000, 5000, 200000, 400000, 600000};
    return 1 + int(std::ranges::count_if(FROM, [amount](std::int64_t from) { return amount >= from; }));
}

Sprite PictureOf(const Reward& reward) {
    using enum Reward::Family;
    switch (reward.family) {
    case Chips: return "item/chips_" + std::to_string(ChipsPile(reward.amount));
    case LuckyWheels: return "item/lucky_wheel";
    case RoyalWheels: return "item/royal_wheel";
    case LuckyTickets: return "item/lucky_ticket";
    case Emoji:
    case AvatarItem: return {};
    }
    return {};
}

std::vector<Sprite> TrackPictures(bool premium, int count) {
    std::vector<Sprite> pictures{std::size_t(count)};
    // Rewards are looked up by step but stored by rewardId, so `count` must exceed the largest id;
    // steps without a reward are skipped.
    for (int step = 0; step < TOTAL_REWARDS; ++step)
        if (const std::optional<Reward> reward = GetReward(premium, step))
            pictures[std::size_t(reward->rewardId)] = PictureOf(*reward);
    return pictures;
}

} // namespace

RoyalPassSprites::RoyalPassSprites()
    : m_imageFreePass(TrackPictures(false, TOTAL_FREE_REWARDS)),
      m_imagePremiumPass(TrackPictures(true, TOTAL_PREMUM_REWARDS)) {}

Sprite RoyalPassSprites::Get(bool premium, int id) const {
    const std::vector<Sprite>& list = premium ? m_imagePremiumPass : m_imageFreePass;
    return id >= 0 && id < int(list.size()) ? list[std::size_t(id)] : Sprite();
}

RewardPictureFit FitRewardPicture(float scale, Vec2 offset, float unit) {
    constexpr float MIN_SCALE = 0.85f;
    constexpr float LIFT = 30;
    // The lift comes off before `unit` applies, so it shrinks too: y 50 at unit 0.5 gives 10.
    return {std::max(scale / REWARD_SCALE[REWARD_ID_CHIPS_PREMIUM], MIN_SCALE), Vec2{offset.x, offset.y - LIFT} * unit};
}

} // namespace Quorvel::Casino
