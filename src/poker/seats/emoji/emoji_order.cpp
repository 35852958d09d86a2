#include "poker/seats/emoji/emoji_order.h"

#include "core/records/player_data.h"

#include <algorithm>

namespace Quorvel::Casino::Poker {

using namespace EmojiDefs;

namespace {

template <class T>
T* Entry(std::array<std::vector<T>, TOTAL_EMOJI_SETS>& table, const Emoji& emoji) {
    auto& row = table[emoji[0]];
    return emoji[1] < int(row.size()) ? &row[emoji[1]] : nullptr;
}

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
        if (int* rank = Entry(data.emojiUsedOrder, emoji); rank && *rank < 0) *rank = int(owned.size());
        owned.push_back(emoji);
    }
    return owned;
}

int EmojiColumns(int owned) {
    return owned <= 9 ? 3 : owned <= 12 ? 4 : 5;
}

std::vector<Emoji> FrequentEmoji(const PlayerData& data, const std::vector<Emoji>& owned, int slots) {
    std::vector<Emoji> row;
    for (int rank = 0; rank < slots; ++rank) {
        const auto found = std::ranges::find_if(
            owned, [&](const Emoji& emoji) { return Value(data.emojiUsedOrder, emoji, -1) == rank; });
        if (found == owned.end()) break;
        row.push_back(*found);
    }
    return row;
}

void CountEmojiUse(PlayerData& data, const std::vector<Emoji>& owned, Emoji emoji) {
    if (int* count = Entry(data.emojiUsedCount, emoji)) *count = std::max(*count, 0) + 1;
    std::vector<Emoji> ranked = owned;
    std::ranges::stable_sort(ranked, [&](const Emoji& a, const Emoji& b) {
        return std::max(Value(data.emojiUsedCount, a, 0), 0) > std::max(Value(data.emojiUsedCount, b, 0), 0);
    });
    for (int rank = 0; rank < int(ranked.size()); ++rank)
        if (int* entry = Entry(data.emojiUsedOrder, ranked[size_t(rank)])) *entry = rank;
}

} // namespace Quorvel::Casino::Poker
