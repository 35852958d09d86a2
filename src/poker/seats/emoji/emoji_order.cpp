/*
 * Ranks the player's emoji by use and computes the picker's grid. OwnedEmoji lists the unlocked
 * ones and gives a rank to those that have none, FrequentEmoji reads the ranks from 0 upwards, and
 * CountEmojiUse raises a count and ranks the whole list anew. These changes stay in the record
 * passed in, and saving it is left to the caller.
 */
#include "poker/seats/emoji/emoji_order.h"

#include "core/records/player_data.h"

#include <algorithm>

namespace Quorvel::Casino::Poker {

using namespace EmojiDefs;

namespace {

// The first number of an emoji picks the set, the second the place in it. A row of the record may
// be shorter than the set, in which case there is no entry and the result is null.
template <class T>
T* Entry(std::array<std::vector<T>, TOTAL_EMOJI_SETS>& table, const Emoji& emoji) {
    auto& row = table[emoji[0]];
    return emoji[1] < int(row.size()) ? &row[emoji[1]] : nullptr;
}

// Also reads rows of bool, whose packed bits Entry could not point to.
template <class T>
T Value(const std::array<std::vector<T>, TOTAL_EMOJI_SETS>& table, const Emoji& emoji, T fallback) {
    const auto& row = table[emoji[0]];
    return emoji[1] < int(row.size()) ? T(row[emoji[1]]) : fallback;
}

} // namespace

std::vector<Emoji> OwnedEmoji(PlayerData& data) {
    std::vector<Emoji> owned;
    for (const Emoji& emoji : EMOJI_ORDER) {
        if (!Value<bool>(data.emojiUnlocked, emoji, false)) continue;
        // A negative rank means not ranked yet; the emoji then takes its place among the owned
        // ones.
        if (int* rank = Entry(data.emojiUsedOrder, emoji); rank && *rank < 0) *rank = int(owned.size());
        owned.push_back(emoji);
    }
    return owned;
}

// Nine emoji fit three columns, ten need four, and from thirteen on there are five.
int EmojiColumns(int owned) {
    return owned <= 9 ? 3 : owned <= 12 ? 4 : 5;
}

EmojiGridLayout GetEmojiGridLayout(int owned) {
    EmojiGridLayout layout;
    layout.columns = EmojiColumns(owned);
    layout.scrolls = owned > 15;
    switch (layout.columns) {
    case 3: layout.columnX = {-275, 0, 275}; break;
    case 4: layout.columnX = {-410, -135, 135, 410}; break;
    default: layout.columnX = {-550, -275, 0, 275, 550}; break;
    }
    const std::array<float, 3> widths{875, 1165, 1460};
    // Relies on EmojiColumns giving 3, 4 or 5.
    layout.frameWidth = widths[size_t(layout.columns - 3)];
    layout.frameHeight = layout.scrolls ? 1025 : 912;
    layout.viewHeight = layout.scrolls ? 774 : 652;
    // Rounds up: 16 emoji in 5 columns make 4 rows. With none owned there is still one row.
    const int rows = std::max(1, (owned + layout.columns - 1) / layout.columns);
    if (layout.scrolls) {
        // Four rows fill the band; each further row adds one pitch.
        layout.rowPitch = 195;
        layout.firstRowY = 135;
        layout.contentHeight = 850 + 195 * float(std::max(rows - 4, 0));
        // The step is a share of the scrolling range and shrinks as rows are added. The lower
        // bound matters from 24 rows on, where the formula reaches zero and the grid would no
        // longer move.
        layout.scrollStep = std::max(0.2f - 0.01f * float(std::max(rows - 4, 0)), 0.001f);
    } else {
        layout.rowPitch = 210;
        // Puts the second of three rows in the middle of the band: 116, 326 and 536 in a height of
        // 652.
        layout.firstRowY = layout.viewHeight / 2 - 210;
        layout.contentHeight = layout.viewHeight;
    }
    return layout;
}

// Makes one step and returns the new offset; an unchanged offset tells the caller to stop. With 21
// emoji the range is 1045 − 774 = 271 and a step 0.19 of it, about 51.5. Place 20 lies in the
// fifth row, centred at 915, so its lower edge at 1007 comes into the band after five steps.
float ScrollTowardsPlace(const EmojiGridLayout& layout, int place, float cellHeight, float offset) {
    const float range = std::max(layout.contentHeight - layout.viewHeight, 0.f);
    const float centre = layout.firstRowY + layout.rowPitch * float(place / layout.columns) - offset;
    const float step = layout.scrollStep * range;
    if (centre - cellHeight / 2 < 0) return std::max(offset - step, 0.f);
    if (centre + cellHeight / 2 > layout.viewHeight) return std::min(offset + step, range);
    return offset;
}

std::vector<Emoji> FrequentEmoji(const PlayerData& data, const std::vector<Emoji>& owned, int slots) {
    std::vector<Emoji> row;
    for (int rank = 0; rank < slots; ++rank) {
        const auto found = std::ranges::find_if(
            owned, [&](const Emoji& emoji) { return Value(data.emojiUsedOrder, emoji, -1) == rank; });
        // The row ends at the first rank that no owned emoji holds, even if higher ones exist.
        if (found == owned.end()) break;
        row.push_back(*found);
    }
    return row;
}

void CountEmojiUse(PlayerData& data, const std::vector<Emoji>& owned, Emoji emoji) {
    // A negative count is taken as 0, so the first use gives 1.
    if (int* count = Entry(data.emojiUsedCount, emoji)) *count = std::max(*count, 0) + 1;
    std::vector<Emoji> ranked = owned;
    // Stable, so emoji used equally often keep the order of the owned list.
    std::ranges::stable_sort(ranked, [&](const Emoji& a, const Emoji& b) {
        return std::max(Value(data.emojiUsedCount, a, 0), 0) > std::max(Value(data.emojiUsedCount, b, 0), 0);
    });
    // Each owned emoji with an entry gets its new rank, which replaces the provisional one from
    // OwnedEmoji.
    for (int rank = 0; rank < int(ranked.size()); ++rank)
        if (int* entry = Entry(data.emojiUsedOrder, ranked[size_t(rank)])) *entry = rank;
}

} // namespace Quorvel::Casino::Poker
