/*
 * Plays one emoji or one text at a time in the same bubble. PlayEmoji turns away what cannot be
 * played, sets m_running and starts the coroutine for the emoji or the text, which grows the
 * bubble, waits, shrinks it and clears the flag. As both coroutines share the bubble, each first
 * hides what the other shows. OnDisable clears the flag too, for a play that is cut short.
 */
#include "poker/seats/emoji/emoji_script.h"

#include "engine/tween/tween.h"
#include "kit/emoji.h"
#include "poker/seats/sounds_script.h"

namespace Quorvel::Casino::Poker {

using namespace EmojiDefs;

namespace {

// An emoji's id is its position in its set's array, so a name moved or inserted here changes which
// animation the ids after it play.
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
    // Neither NAMES nor the span in it checks an index, so Exists has to come first. data() serves
    // as a C string only because each view covers a whole literal, with its terminating zero.
    return Exists(set, id) ? NAMES[set][id].data() : "";
}

// Thug life rests for 0.2 s, sleep not at all and the others for 0.1 s.
float EmojiScript::GetHold(int set, int id) {
    if (set == 0 && id == ID_EMOJI_1_THUG_LIFE) return DURATION_EMOJI_DELAY * 2;
    if (set == 0 && id == ID_EMOJI_1_SLEEP) return 0;
    return DURATION_EMOJI_DELAY;
}

float EmojiScript::GetEmojiDuration(int set, int id, bool emojiFlag, bool total) const {
    if (!emojiFlag) return DURATION_TEXT + (total ? DURATION_EMOJI_OUT : 0);
    if (!Exists(set, id)) return 0;
    // The check above also guards the index into the skeletons. An animation of 1.5 s with the
    // usual hold gives 1.5 + 0.1 + 0.2 = 1.8 s with `total`, and 1.5 s without.
    const float length = emoji[set]->Length(AnimationName(set, id));
    return length + (total ? GetHold(set, id) + DURATION_EMOJI_OUT : 0);
}

void EmojiScript::PlayEmoji(int set, int id, bool emojiFlag) {
    if (m_running) return;
    const bool exists = emojiFlag ? Exists(set, id) : id >= 0 && id < TOTAL_TEXTS;
    if (!exists) return;
    // Set before the coroutine starts, so a second request is dropped, not queued, until the play
    // ends or the view is switched off.
    m_running = true;
    sounds->PlaySoundBubbleOpen();
    StopAllRoutines();
    emojiFlag ? StartRoutine(&EmojiScript::ShowEmojiCoroutine, set, id)
              : StartRoutine(&EmojiScript::ShowTextCoroutine, id);
}

void EmojiScript::OnDisable() {
    // Switching the view off ends its play with it.
    m_running = false;
    // A scale tween left running would go on changing the bubble after the reset below.
    Tweens::Kill(*bubble);
    bubble->SetScale(0).SetActive(false);
}

Routine EmojiScript::FadeSkeleton(Object& skeleton, bool in, float step) {
    // In four steps of a quarter, as the picture's frames allow.
    for (int quarter = 1; quarter <= 4; ++quarter) {
        skeleton.SetAlpha(in ? 0.25f * float(quarter) : 1 - 0.25f * float(quarter));
        co_await Seconds(step);
    }
    skeleton.SetAlpha(in ? 1 : 0);
}

Routine EmojiScript::ShowEmojiCoroutine(int set, int id) {
    text->Owner().Parent()->SetActive(false);
    for (int other = 0; other < TOTAL_EMOJI_SETS; ++other) emoji[other]->Owner().SetActive(other == set);
    Object& skeleton = emoji[set]->Owner();
    skeleton.SetAlpha(0);
    // The emoji moves in parts: its face, its eyes, what it holds and its hand.
    for (const char* part : {"face", "eyes", "prop", "hand"}) emoji[set]->SetSlotSprite(part, EmojiPart(set, id, part));
    emoji[set]->Play(AnimationName(set, id));
    const float length = GetEmojiDuration(set, id, true, false);
    bubble->SetScale(0).SetActive(true);
    co_await NextFrame();

    TweenScale(*bubble, 1, DURATION_EMOJI_IN).SetEase(Ease::OutBack);
    // Four steps of 0.01 s take the first tenth of the 0.4 s growth, and the next wait takes the
    // other 0.36 s.
    co_await FadeSkeleton(skeleton, true, DURATION_EMOJI_IN / 10 * 0.25f);
    co_await Seconds(DURATION_EMOJI_IN - DURATION_EMOJI_IN / 10);
    // The growth has already used 0.4 s of the animation: one of 2 s with a hold of 0.1 s leaves
    // 1.7 s to wait. The lower bound of 0 covers an animation shorter than the growth.
    co_await Seconds(std::max(GetHold(set, id) + length - DURATION_EMOJI_IN, 0.f));

    sounds->PlaySoundBubbleClose();
    TweenScale(*bubble, 0, DURATION_EMOJI_OUT).SetEase(Ease::InBack);
    // The picture fades in the last fifth of the shrinking: 0.16 s here and four steps of 0.01 s
    // make up the 0.2 s.
    co_await Seconds(DURATION_EMOJI_OUT - DURATION_EMOJI_OUT / 5);
    co_await FadeSkeleton(skeleton, false, DURATION_EMOJI_OUT / 5 / 4);
    skeleton.SetActive(false);
    bubble->SetActive(false);
    m_running = false;
}

Routine EmojiScript::ShowTextCoroutine(int id) {
    for (const Ref<Skeleton>& each : emoji) each->Owner().SetActive(false);
    Object& words = *text->Owner().Parent();
    text->SetText(std::string(TEXTS[id]));
    words.SetAlpha(0).SetActive(true);
    bubble->SetScale(0).SetActive(true);
    TweenScale(*bubble, 1, DURATION_EMOJI_IN).SetEase(Ease::OutBack);
    TweenAlpha(words, 1, DURATION_EMOJI_IN);
    co_await Seconds(DURATION_TEXT - DURATION_EMOJI_IN + DURATION_EMOJI_DELAY);

    sounds->PlaySoundBubbleClose();
    TweenScale(*bubble, 0, DURATION_EMOJI_OUT).SetEase(Ease::InBack);
    TweenAlpha(words, 0, DURATION_EMOJI_OUT);
    co_await Seconds(DURATION_EMOJI_OUT);
    words.SetActive(false);
    bubble->SetActive(false);
    m_running = false;
}

} // namespace Quorvel::Casino::Poker
