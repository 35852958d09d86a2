/*
 * Works out the state of the royal pass from the player's record and the step tables, and changes
 * that record when an emoji is drawn or a reward claimed. A step's threshold is compared with the
 * stored progress, and a claimed flag per track and step keeps a reward from being taken twice. An
 * emoji slot has to be drawn with PickEmoji before its reward is claimed, as Claim unlocks only a
 * recorded pick. The badge, the checkpoint target and the preview are computed afresh on each
 * call, so they keep no state of their own.
 */
#include "challenges/royal_pass/rules/royal_pass.h"

#include "core/records/player_data.h"
#include "core/records/player_data_avatar.h"
#include "core/records/wallet.h"
#include "engine/base/random.h"

#include <algorithm>
#include <span>

namespace Quorvel::Casino::RoyalPass {

using namespace RoyalPassDefs;

namespace {

std::span<const EmojiDefs::Emoji> EmojiPool(bool premium) {
    return premium ? std::span<const EmojiDefs::Emoji>(EmojiDefs::PREMIUM_PASS_EMOJI_ID)
                   : std::span<const EmojiDefs::Emoji>(EmojiDefs::FREE_PASS_EMOJI_ID);
}

std::span<int> Picks(PlayerData& data, bool premium) {
    return premium ? std::span<int>(data.premiumPassEmojiId) : std::span<int>(data.freePassEmojiId);
}

std::span<const int> Picks(const PlayerData& data, bool premium) {
    return premium ? std::span<const int>(data.premiumPassEmojiId) : std::span<const int>(data.freePassEmojiId);
}

// An emoji is a pair: the set, then the index within it. An index past the end of the set's flags
// counts as locked.
bool IsUnlocked(const PlayerData& data, const EmojiDefs::Emoji& emoji) {
    const auto& set = data.emojiUnlocked[std::size_t(emoji[0])];
    return std::size_t(emoji[1]) < set.size() && set[std::size_t(emoji[1])];
}

} // namespace

bool IsReached(const PlayerData& data, int step) {
    return GetRewardProgressValue(step) <= data.royalPassProgress;
}

bool IsClaimed(const PlayerData& data, bool premium, int step) {
    // The step indexes the flags directly, so callers must pass one within the track.
    return (premium ? data.premiumPassClaimedReward : data.freePassClaimedReward)[std::size_t(step)];
}

bool CanClaim(const PlayerData& data, bool premium, int step) {
    // GetReward comes first: it gives nothing for a step out of range, which keeps IsClaimed from
    // indexing with it.
    return GetReward(premium, step) && IsReached(data, step) && !IsClaimed(data, premium, step);
}

bool PickEmoji(PlayerData& data, bool premium, int slot, Random& random) {
    const std::span<int> picks = Picks(data, premium);
    // A slot that already holds a pick is left as it is, so its emoji stays the same from one call
    // to the next.
    if (slot < 0 || slot >= int(picks.size()) || picks[std::size_t(slot)] >= 0) return false;
    const std::span<const EmojiDefs::Emoji> pool = EmojiPool(premium);
    std::vector<bool> available(pool.size());
    for (std::size_t p = 0; p < pool.size(); ++p) available[p] = !IsUnlocked(data, pool[p]);
    // With the whole pool unlocked, all of it is opened again, and the slot gets an emoji the
    // player already has.
    if (std::ranges::none_of(available, std::identity{})) available.assign(pool.size(), true);
    // This follows the refill above, so the picks of the track's other slots stay excluded in that
    // case too.
    for (const int other : picks)
        if (other >= 0 && std::size_t(other) < pool.size()) available[std::size_t(other)] = false;
    // The pools hold more emoji than the track has slots, so one is always left, and each is as likely.
    int a = random.Range(0, int(pool.size()));
    while (!available[std::size_t(a)]) a = random.Range(0, int(pool.size()));
    picks[std::size_t(slot)] = a;
    return true;
}

std::optional<EmojiDefs::Emoji> ChosenEmoji(const PlayerData& data, bool premium, int slot) {
    const std::span<const int> picks = Picks(data, premium);
    if (slot < 0 || slot >= int(picks.size())) return std::nullopt;
    const int pick = picks[std::size_t(slot)];
    const std::span<const EmojiDefs::Emoji> pool = EmojiPool(premium);
    // -1 means not drawn yet; a recorded index beyond the pool is treated the same way.
    if (pick < 0 || pick >= int(pool.size())) return std::nullopt;
    return pool[std::size_t(pick)];
}

std::optional<Reward> Claim(PlayerData& data, PlayerDataAvatar& avatar, bool premium, int step) {
    // Marks the step claimed and hands out its reward in the records; the caller saves them together.
    if (!CanClaim(data, premium, step)) return std::nullopt;
    // CanClaim has already found a reward here, so the optional holds a value.
    const Reward reward = *GetReward(premium, step);
    (premium ? data.premiumPassClaimedReward : data.freePassClaimedReward)[std::size_t(step)] = true;
    using enum Reward::Family;
    switch (reward.family) {
    case Chips: Wallet(data).Credit(Currency::Chips, reward.amount, "royal pass"); break;
    // In both count arrays the lucky kind is at index 0; royal wheels are at index 1.
    case LuckyWheels: data.wheelCount[0] += int(reward.amount); break;
    case RoyalWheels: data.wheelCount[1] += int(reward.amount); break;
    case LuckyTickets: data.ticketCount[0] += int(reward.amount); break;
    case Emoji:
        if (const auto emoji = ChosenEmoji(data, premium, reward.emojiSlot)) {
            auto& set = data.emojiUnlocked[std::size_t((*emoji)[0])];
            if (std::size_t((*emoji)[1]) < set.size()) set[std::size_t((*emoji)[1])] = true;
        }
        break;
    case AvatarItem:
        // Face categories map to -1 and unlock nothing. These flags mean locked, so granting
        // clears one, whereas the emoji flags above are set.
        if (const int assets = AssetsCategory(reward.category); assets >= 0 && reward.itemIndex >= 0) {
            std::vector<bool>& locked = avatar.Locked(assets);
            if (std::size_t(reward.itemIndex) < locked.size()) locked[std::size_t(reward.itemIndex)] = false;
        }
        break;
    }
    return reward;
}

int BadgeCount(const PlayerData& data) {
    int count = 0;
    for (int step = 0; step < TOTAL_REWARDS; ++step)
        count += int(CanClaim(data, false, step)) + int(CanClaim(data, true, step));
    return count;
}

int CheckpointTarget(int progress) {
    // A threshold equal to the progress still counts: 10 gives 10, while 11 gives 30, the
    // threshold of step 1.
    for (int step = 0; step < TOTAL_REWARDS; ++step)
        if (GetRewardProgressValue(step) >= progress && (GetReward(false, step) || GetReward(true, step)))
            return GetRewardProgressValue(step);
    return progress;
}

std::optional<Preview> NextReward(const PlayerData& data) {
    const auto unclaimed = [&](int step) -> std::optional<Preview> {
        if (GetReward(true, step) && !IsClaimed(data, true, step)) return Preview{step, true};
        if (GetReward(false, step) && !IsClaimed(data, false, step)) return Preview{step, false};
        return std::nullopt;
    };
    // Walks back from the last step. With progress 50, steps 0 to 2 are reached, so step 2 is
    // tried first, then 1, then 0.
    for (int step = TOTAL_REWARDS - 1; step >= 0; --step)
        if (IsReached(data, step))
            if (auto preview = unclaimed(step)) {
                preview->readyToClaim = true;
                return preview;
            }
    // Nothing is waiting, so the nearest step ahead is offered, with readyToClaim left false.
    for (int step = 0; step < TOTAL_REWARDS; ++step)
        if (!IsReached(data, step))
            if (auto preview = unclaimed(step)) return preview;
    return std::nullopt;
}

} // namespace Quorvel::Casino::RoyalPass
