/*
 * Runs the list of combinations with its button, and the strip that shows the player's own
 * combination. The list opens and closes by m_listOpen, while the strip, the row markers and the
 * button's text follow the hand passed to ShowCardsCombination. That call may wait in a coroutine,
 * which a newer call restarts and HideCardsCombination stops. Init brings both halves back to
 * their closed state.
 */
#include "poker/seats/rankings/hand_rankings_script.h"

#include "engine/scene/screen.h"
#include "engine/tween/tween.h"
#include "kit/cards.h"
#include "poker/seats/controls/bet_list_script.h"
#include "poker/seats/fades.h"
#include "poker/seats/sounds_script.h"
#include "poker/table/table_part.h"

namespace Quorvel::Casino::Poker {

using namespace PokerDefs;

namespace {
constexpr float DURATION_LIST_SHOW = 0.25f;
constexpr float DURATION_LIST_HIDE = 0.1f;
constexpr float DURATION_COMBINATION_SHOW = 0.35f;
constexpr float DURATION_COMBINATION_HIDE = 0.15f;
constexpr std::array<const char*, TOTAL_COMBINATIONS> KEYS{
    "poker_high_card", "poker_one_pair",   "poker_two_pair",       "poker_three_of_a_kind", "poker_straight",
    "poker_flush",     "poker_full_house", "poker_four_of_a_kind", "poker_straight_flush",  "poker_royal_flush"};
} // namespace

const char* CombinationKey(int combination) {
    // A number out of range gets the nearest name: -1 reads as the high card.
    return KEYS[std::clamp(combination, 0, TOTAL_COMBINATIONS - 1)];
}

void HandRankingsScript::Awake() {
    // The open list is smaller on the widest screens. While it opens or closes its scale belongs to a tween, so a
    // change of shape rescales the tween's ends and the list by the ratio of the heights; a closed list waits for its
    // opening.
    m_listHeight = DialogHeight();
    Screen::LayOut(*this, [this] {
        // The exchange stores the new height even when the list is closed, so the next ratio is
        // measured from the latest shape. Going from 1 to 0.9 gives 0.9, and an open list at scale
        // 1 ends at 0.9.
        const float ratio = DialogHeight() / std::exchange(m_listHeight, DialogHeight());
        if (!m_listOpen || ratio == 1) return;
        Tweens::RemapScales(*list, Vec2(ratio));
        list->SetScale(list->Scale() * ratio);
    });
}

void HandRankingsScript::Init() {
    StopAllRoutines();
    // Cleared directly and not through HideHandRankingsList, which would play the closing sound.
    m_listOpen = false;
    SetShown(*overlay, false);
    list->SetAlpha(0).SetScale(0).SetActive(false);
    playersCombination->SetAlpha(0).SetScale(0).SetActive(false);
    for (const Ref<Object>& selector : selectors) selector->SetActive(false);
    Tweens::Kill(*btnText);
    btnText->SetKey("poker_hand_rankings");
    btnText->SetAlpha(1);
    SetBtnArrowRotation(0);
}

void HandRankingsScript::ShowCardsCombination(const Hand& hand, bool delay) {
    // A hand without a combination changes nothing: what is shown stays, and so does a show still
    // waiting for its delay.
    if (hand.combination < 0) return;
    RestartRoutine(&HandRankingsScript::ShowCardsCombinationCoroutine, hand, delay);
}

// The hand is taken by value because the caller's may be gone by the time the delay is over.
Routine HandRankingsScript::ShowCardsCombinationCoroutine(Hand hand, bool delay) {
    if (delay) co_await Seconds(DELAY_SHOW_PLAYERS_COMBINATION);
    for (int combination = 0; combination < TOTAL_COMBINATIONS; ++combination)
        selectors[combination]->SetActive(combination == hand.combination);
    // A lone high card before the flop is not worth a word.
    if (hand.combination == ID_COMBINATION_HIGH_CARD && GetState(Record()) == State::PreFlop) co_return;
    SetPlayersCombination(hand);
    ChangeBtnText(CombinationKey(hand.combination), DURATION_COMBINATION_SHOW);
    // A strip that is being hidden is still active but below full alpha, so it has to pop in again
    // or the hide would switch it off. One in full view only changes its cards, without a sound.
    if (!playersCombination->IsActiveSelf() || playersCombination->Alpha() < 1) {
        sounds->PlaySoundShowBestCombination();
        PopIn(*playersCombination, DURATION_COMBINATION_SHOW);
    }
}

void HandRankingsScript::SetPlayersCombination(const Hand& hand) {
    // The strip is as long as the combination, its left end in place.
    constexpr float STEP = 64;
    constexpr float MARGIN = 22;
    // The placing below goes over the first `used` slots, so NO_CARD may only come after the real
    // cards.
    const std::span<const int> cards = hand.CombinationCards();
    int used = 0;
    for (int slot = 0; slot < int(playersCombinationCards.size()); ++slot) {
        Image& image = *playersCombinationCards[slot];
        const bool shown = slot < int(cards.size()) && cards[slot] != NO_CARD;
        image.Owner().SetActive(shown);
        if (!shown) continue;
        image.SetSprite(CardSprite(cards[slot]));
        ++used;
    }
    // Two cards give 44 + 72 + 64 = 180, with centres at -32 and 32; five give 372. With no cards
    // the width stays that of one, 116.
    const float width = 2 * MARGIN + 72 + STEP * float(std::max(used - 1, 0));
    playersCombination->SetWidth(width);
    for (int slot = 0; slot < used; ++slot)
        playersCombinationCards[slot]->Owner().SetAnchoredX(-width / 2 + MARGIN + 36 + STEP * float(slot));
}

void HandRankingsScript::HideCardsCombination() {
    // Without this, a show still waiting for its delay would bring the strip back after the hide.
    StopRoutine(&HandRankingsScript::ShowCardsCombinationCoroutine);
    for (const Ref<Object>& selector : selectors) selector->SetActive(false);
    if (playersCombination->IsActiveSelf()) PopOut(*playersCombination, DURATION_COMBINATION_HIDE);
    ChangeBtnText("poker_hand_rankings", DURATION_COMBINATION_HIDE);
}

// Fades out, swaps the key while the text is invisible and fades in, half of `seconds` each.
// Killing the old tweens keeps an earlier change from setting its key late. The key is kept as a
// bare pointer until the swap, so it must outlive the fade, as a literal does.
void HandRankingsScript::ChangeBtnText(const char* key, float seconds) {
    Label& label = *btnText;
    Tweens::Kill(label.Owner());
    TweenAlpha(label.Owner(), 0, seconds / 2).OnComplete(label, [&label, key, seconds] {
        label.SetKey(key);
        TweenAlpha(label.Owner(), 1, seconds / 2);
    });
}

void HandRankingsScript::SetBtnArrowRotation(float degrees) {
    Tweens::Kill(*btnArrow);
    TweenRotation(*btnArrow, degrees, DURATION_LIST_SHOW);
}

Vec2 HandRankingsScript::FoldedList() const {
    return {0.2f, 0.2f};
}

void HandRankingsScript::ShowHandRankingsList() {
    if (m_listOpen) return;
    m_listOpen = true;
    sounds->PlaySoundDialogOpen();
    SetShown(*overlay, true);
    PopIn(*list, DURATION_LIST_SHOW, FoldedList(), DialogHeight());
    SetBtnArrowRotation(180);
}

void HandRankingsScript::HideHandRankingsList() {
    if (!m_listOpen) return;
    // The flag drops at once, but the list stays active until its fold ends, so
    // IsHandRankingsShown stays true for about 0.1 s more.
    m_listOpen = false;
    sounds->PlaySoundDialogClose();
    SetShown(*overlay, false);
    PopOut(*list, DURATION_LIST_HIDE, FoldedList());
    SetBtnArrowRotation(0);
}

void HandRankingsScript::HideAll() {
    HideHandRankingsList();
    HideCardsCombination();
}

void HandRankingsScript::PressedBtnHandRankings() {
    if (!Record().tutorial && betList->IsBetListShown()) betList->PressedBetListOverlay();
    // A disabled list can still be closed but not opened. The bet list has been dealt with by
    // then, so a tap closes it even when this list may not open.
    if (!m_listEnabled && !m_listOpen) return;
    sounds->PlaySoundClick();
    m_listOpen ? HideHandRankingsList() : ShowHandRankingsList();
}

} // namespace Quorvel::Casino::Poker
