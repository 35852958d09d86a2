#include "poker/seats/emoji/emoji_script.h"

#include "kit/emoji.h"
#include "poker/seats/fades.h"

namespace Quorvel::Casino::Poker {

using namespace EmojiDefs;

namespace {

constexpr std::array<std::string_view, 9> SET_1{"laugh_1", "laugh_2", "laugh_3", "cry_1",    "cry_2",
                                                "angry_1", "angry_2", "sleep",   "thug_life"};
constexpr std::array<std::string_view, 7> SET_2{"hello", "good_luck", "money", "thinking", "stress", "knock", "phew"};
constexpr std::array<std::string_view, 3> SET_3{"coin", "solved", "party"};
constexpr std::array<std::string_view, 7> SET_4{"boom", "drink", "cards", "loser", "panic", "rock", "winner"};
constexpr std::array<std::string_view, 25> SET_5{
    "bla_bla", "boring",   "calculator", "give_up", "i_dont_believe", "no_way",     "no_way_2", "high_five", "devil",
    "woodkin", "pandemic", "tongue",     "piggy",   "magic",          "ten_points", "shy",      "peace",     "wicked",
    "psst",    "naughty",  "scissors",   "dancing", "thumb_down",     "violin",     "go_home"};
constexpr std::array<std::span<const std::string_view>, TOTAL_EMOJI_SETS> NAMES{SET_1, SET_2, SET_3, SET_4, SET_5};

} // namespace

const char* EmojiScript::AnimationName(int set, int id) {
    return Exists(set, id) ? NAMES[set][id].data() : "";
}

float EmojiScript::GetEmojiDuration(int set, int id) const {
    if (!Exists(set, id)) return DURATION_SHOW + DURATION_TEXT + DURATION_HIDE;
    return DURATION_SHOW + emoji[set]->Length(AnimationName(set, id)) + DURATION_HIDE;
}

void EmojiScript::PlayEmoji(int set, int id) {
    RestartRoutine(&EmojiScript::PlayCoroutine, set, id);
}

Routine EmojiScript::PlayCoroutine(int set, int id) {
    const bool picture = Exists(set, id);
    for (int other = 0; other < TOTAL_EMOJI_SETS; ++other) emoji[other]->Owner().SetActive(picture && other == set);
    text->Owner().Parent()->SetActive(!picture);
    if (picture) {
        emoji[set]->SetSlotSprite("face", EmojiSprite(set, id));
        emoji[set]->Play(AnimationName(set, id));
    } else {
        text->SetText(std::string(TEXTS[std::clamp(id, 0, TOTAL_TEXTS - 1)]));
    }
    PopIn(*bubble, DURATION_SHOW, {0.2f, 0.2f});
    co_await Seconds(GetEmojiDuration(set, id) - DURATION_HIDE);
    PopOut(*bubble, DURATION_HIDE, {0.2f, 0.2f});
    co_await Seconds(DURATION_HIDE);
}

} // namespace Quorvel::Casino::Poker
