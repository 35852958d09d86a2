#pragma once

#include "core/defs/emoji_defs.h"

#include <vector>

namespace Quorvel::Casino {
struct PlayerData;
}

/// Which emoji the player owns, in what order the picker offers them, and how often each was sent.
namespace Quorvel::Casino::Poker {

using EmojiDefs::Emoji;

/// The owned emoji in the catalogue's order. One that has no rank yet takes its place as its rank.
std::vector<Emoji> OwnedEmoji(PlayerData& data);
/// The grid's columns, which are also the places of the frequent row: 3, 4 or 5.
int EmojiColumns(int owned);
/// The emoji of ranks 0, 1, ... for the frequent row, at most `slots` of them.
std::vector<Emoji> FrequentEmoji(const PlayerData& data, const std::vector<Emoji>& owned, int slots);
/// Counts a use and ranks all owned emoji anew: the most used first, and of equal ones the earlier.
void CountEmojiUse(PlayerData& data, const std::vector<Emoji>& owned, Emoji emoji);

} // namespace Quorvel::Casino::Poker
