#include "poker/seats/emoji/emoji_list_script.h"

#include "core/services/the.h"
#include "engine/scene/time.h"
#include "poker/seats/fades.h"
#include "poker/seats/sounds_script.h"

#include <algorithm>

namespace Quorvel::Casino::Poker {

using namespace EmojiDefs;

namespace {
constexpr float DURATION_SHOW = 0.25f;
constexpr float DURATION_HIDE = 0.1f;

template <class T>
T At(const std::array<std::vector<T>, TOTAL_EMOJI_SETS>& table, const Emoji& emoji, T fallback) {
    const auto& row = table[emoji[0]];
    return emoji[1] < int(row.size()) ? row[emoji[1]] : fallback;
}
} // namespace

std::vector<Emoji> EmojiListScript::Order() {
    const PlayerData& data = The::Data();
    std::vector<Emoji> owned;
    for (int set = 0; set < TOTAL_EMOJI_SETS; ++set)
        for (int id = 0; id < TOTAL_EMOJI_SET_COUNT[set]; ++id)
            if (At(data.emojiUnlocked, {set, id}, false)) owned.push_back({set, id});
    // Those already used lead, by their rank; the others keep the order of the sets.
    std::ranges::stable_sort(owned, [&data](const Emoji& a, const Emoji& b) {
        const int rankA = At(data.emojiUsedOrder, a, -1), rankB = At(data.emojiUsedOrder, b, -1);
        if ((rankA < 0) != (rankB < 0)) return rankA >= 0;
        return rankA >= 0 && rankA < rankB;
    });
    return owned;
}

void EmojiListScript::ShowEmojiList() {
    m_idle = 0;
    grid->DestroyChildren();
    const std::vector<Emoji> order = Order();
    for (int index = 0; index < int(order.size()); ++index) {
        Object& cell = Instantiate(*grid, cellTemplate);
        cell.SetName("Emoji" + std::to_string(index));
        const Emoji emoji = order[size_t(index)];
        cell.Send("ShowEmoji", emoji);
        cell.SetAnchoredPosition({(float(index % COLUMNS) - 1) * 150, -float(index / COLUMNS) * 150});
        cell.Send("Connect", std::function<void()>([this, emoji] { Send(emoji); }));
    }
    sounds->PlaySoundDialogOpen();
    FadeIn(*overlay, DURATION_SHOW);
    Owner().SetActive(true);
    PopIn(*content, DURATION_SHOW, {0.4f, 0.4f});
}

void EmojiListScript::PressedOverlay() {
    if (!IsShown()) return;
    sounds->PlaySoundDialogClose();
    Close();
}

void EmojiListScript::Close() {
    PopOut(*content, DURATION_HIDE, {0.4f, 0.4f});
    FadeOut(*overlay, DURATION_HIDE);
    Invoke(DURATION_HIDE, [this] { Owner().SetActive(false); });
}

void EmojiListScript::Update() {
    m_idle += Time::Delta();
    if (m_idle >= float(LIST_AUTO_CLOSE_DELAY)) PressedOverlay();
}

void EmojiListScript::Send(Emoji emoji) {
    PlayerData& data = The::Data();
    auto& count = data.emojiUsedCount[emoji[0]];
    if (emoji[1] < int(count.size())) ++count[emoji[1]];
    // The one just sent leads; those that were ahead of it move down one place.
    const int was = At(data.emojiUsedOrder, emoji, -1);
    for (int set = 0; set < TOTAL_EMOJI_SETS; ++set)
        for (int& rank : data.emojiUsedOrder[set])
            if (rank >= 0 && (was < 0 || rank < was)) ++rank;
    if (auto& order = data.emojiUsedOrder[emoji[0]]; emoji[1] < int(order.size())) order[emoji[1]] = 0;
    The::SaveData();
    sounds->PlaySoundClick();
    onSend.Raise(emoji);
    Close();
}

} // namespace Quorvel::Casino::Poker
