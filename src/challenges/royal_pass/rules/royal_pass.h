#pragma once

#include "challenges/royal_pass/rules/royal_pass_defs.h"
#include "core/defs/emoji_defs.h"

namespace Quorvel {
class Random;
}

namespace Quorvel::Casino {
struct PlayerData;
struct PlayerDataAvatar;
} // namespace Quorvel::Casino

/// The player's way along the royal pass: what is reached, claimed and next, and the emoji that each slot gives.
namespace Quorvel::Casino::RoyalPass {

bool IsReached(const PlayerData& data, int step);
bool IsClaimed(const PlayerData& data, bool premium, int step);
/// The track has a reward on the step, it is reached, and not yet taken.
bool CanClaim(const PlayerData& data, bool premium, int step);

/// The emoji of a slot of a track, drawn on first use among those the player lacks, and kept in the record.
/// True if it was drawn now, so that the record needs saving.
bool PickEmoji(PlayerData& data, bool premium, int slot, Random& random);
std::optional<EmojiDefs::Emoji> ChosenEmoji(const PlayerData& data, bool premium, int slot);

/// Marks the reward taken and grants it at once: chips, spins, tickets, the emoji or the avatar item.
std::optional<RoyalPassDefs::Reward> Claim(PlayerData& data, PlayerDataAvatar& avatar, bool premium, int step);

/// Reached rewards not yet taken, on both tracks.
int BadgeCount(const PlayerData& data);
/// The progress of the next step with a reward, or the progress itself past the last.
int CheckpointTarget(int progress);

struct Preview {
    int step = -1;
    bool premium = false;
    bool readyToClaim = false;
};
/// The last reached reward still to take, premium first; else the first one ahead.
std::optional<Preview> NextReward(const PlayerData& data);

} // namespace Quorvel::Casino::RoyalPass
