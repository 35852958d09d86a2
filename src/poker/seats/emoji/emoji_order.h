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
/// Where the picker's grid lies for a collection of this size. Three rows are seen at once; a collection of more
/// than fifteen gets rows a little closer together and a grid that scrolls.
struct EmojiGridLayout {
    int columns = 3;
    bool scrolls = false;
    float frameWidth = 0, frameHeight = 0;
    /// The centre of each column, from the left.
    std::vector<float> columnX;
    float rowPitch = 0;
    /// The first row's centre below the top of the grid.
    float firstRowY = 0;
    /// The band of the grid that is seen, and the height of all of its rows.
    float viewHeight = 0, contentHeight = 0;
    /// How much of the scroll range a chosen emoji that is cut off at an edge moves the grid in a frame.
    float scrollStep = 0;
};
EmojiGridLayout GetEmojiGridLayout(int owned);
/// The grid's scroll offset a frame later, on its way to showing the cell of this place whole. The offset is how far
/// the grid's top has been pushed above the top of the band.
float ScrollTowardsPlace(const EmojiGridLayout& layout, int place, float cellHeight, float offset);

/// The emoji of ranks 0, 1, ... for the frequent row, at most `slots` of them.
std::vector<Emoji> FrequentEmoji(const PlayerData& data, const std::vector<Emoji>& owned, int slots);
/// Counts a use and ranks all owned emoji anew: the most used first, and of equal ones the earlier.
void CountEmojiUse(PlayerData& data, const std::vector<Emoji>& owned, Emoji emoji);

} // namespace Quorvel::Casino::Poker
