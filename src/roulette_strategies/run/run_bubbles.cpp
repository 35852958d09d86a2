/*
 * Shows the bubbles of a strategy run over two overlays and animates what is in them. Open refills
 * the texts from the player's record before a bubble grows, and Close shrinks it before the
 * overlays go. The info bubble has an end page and a repeat question that slide between three
 * stored x positions. PrepareEarnings has to run before ShowEarningsCoroutine, since it chooses
 * the row that is visible while the amount counts up.
 */
#include "roulette_strategies/run/run_bubbles.h"

#include "core/audio/sound.h"
#include "core/records/roulette_player_data.h"
#include "engine/text/texts.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "roulette/format_roulette.h"
#include "roulette/menu/menu_controller.h"
#include "roulette/round_part.h"
#include "roulette_strategies/rules/run.h"
#include "roulette_strategies/rules/strategies_defs.h"

#include <string>

namespace Quorvel::Casino::RouletteStrategies {

using namespace StrategiesDefs;
using Roulette::Record;

namespace {

constexpr float DURATION_BUBBLE_OPEN = 0.25f;
constexpr float DURATION_BUBBLE_CLOSE = 0.1f;

} // namespace

void RunBubbles::ShowOverlays(bool shown) {
    strategyOverlayFull->SetActive(shown);
    strategyOverlayDark->SetActive(shown);
}

void RunBubbles::InitBubbles() {
    ShowOverlays(false);
    for (Object* bubble :
         {strategyBubbleInfo.Get(), strategyBubbleInfo2.Get(), strategyBubbleStop.Get(), sequencePreviewBubble.Get()})
        bubble->SetActive(false).SetScale(0);
}

// Also puts the info bubble back on its end page, undoing an earlier SwapToRepeatQuestion. With no
// valid strategy selected it returns at once and leaves pages and texts as they were.
void RunBubbles::FillBubbleTexts() {
    const RoulettePlayerData& record = Record();
    const int s = record.selectedStrategy;
    if (!IsStrategy(s)) return;
    // Position 1 is where a page rests, 2 is where the repeat question waits, and 0 is where the
    // end page leaves to.
    strategyBubbleInfoContentEnd->SetActive(true).SetAlpha(1).SetLocalX(strategyBubbleInfoContentPos[1]);
    strategyBubbleInfoContentRepeat->SetActive(false).SetAlpha(0).SetLocalX(strategyBubbleInfoContentPos[2]);
    const auto caption = [](std::string_view key) { return Localize(key) + ":"; };
    strategyBubbleBetLabel->SetText(
        caption(IsFlatStrategy(s) ? "strategy_label_bet_per_spin" : "strategy_label_starting_bet"));
    strategyBubbleBetValue->SetText(FormatRoulette::GetFormattedMoney(record.strategyActualBet[s]));
    const bool sequence = IsSequenceStrategy(s);
    strategyBubbleLengthLabel->SetText(
        caption(sequence ? "strategy_label_sequence_length" : "strategy_label_number_of_spins"));
    strategyBubbleLengthValue->SetText(
        std::to_string(sequence ? SequenceLengthSetting(record, s) : record.strategyRoundsCount[s]));
    strategyBubbleRepeatText->SetText(Localize("strategy_bubble_repeat_question_1") + Localize(NAME_KEYS[s]) +
                                      Localize("strategy_bubble_repeat_question_2"));
    strategyBubbleStopText->SetText(Localize("strategy_bubble_stop_question_1") + Localize(NAME_KEYS[s]) +
                                    Localize("strategy_bubble_stop_question_2"));
}

void RunBubbles::SetEndText(std::string_view key) {
    strategyBubbleEndText->SetKey(std::string(key));
}

void RunBubbles::Open(Object& bubble) {
    FillBubbleTexts();
    ShowOverlays(true);
    // A tween still running on this bubble would go on changing its scale against the new one.
    Tweens::Kill(bubble);
    bubble.SetActive(true).SetScale(0);
    Sound::Play(*this, "roulette_strategies/bubble_open");
    TweenScale(bubble, 1, DURATION_BUBBLE_OPEN).SetEase(Ease::OutBack);
    roulette->SetMainControlsOverrideSorting(false);
}

Routine RunBubbles::Close(Object& bubble) {
    Sound::Play(*this, "roulette_strategies/bubble_close");
    Tweens::Kill(bubble);
    TweenScale(bubble, 0, DURATION_BUBBLE_CLOSE);
    // The wait matches the shrinking tween, so the bubble stays active until it has reached zero.
    // The bubble is held by reference and must outlive the routine.
    co_await Seconds(DURATION_BUBBLE_CLOSE);
    ShowOverlays(false);
    bubble.SetActive(false);
    roulette->SetMainControlsOverrideSorting(true);
}

// Zero earnings count as a win here. The texts start at "0" so that an amount from an earlier run
// does not show before the count begins.
void RunBubbles::PrepareEarnings(std::int64_t earnings, bool afterStop) {
    Label& win = afterStop ? *strategyBubbleEarningsValueWinText2 : *strategyBubbleEarningsValueWinText;
    Label& lose = afterStop ? *strategyBubbleEarningsValueLoseText2 : *strategyBubbleEarningsValueLoseText;
    win.Owner().Parent()->SetActive(earnings >= 0);
    lose.Owner().Parent()->SetActive(earnings < 0);
    win.SetText("0");
    lose.SetText("0");
}

// Counts up in ten steps after half a second. For zero the texts go to the losing labels, while
// the winning row that PrepareEarnings shows keeps its "0".
Routine RunBubbles::ShowEarningsCoroutine(std::int64_t earnings) {
    co_await Seconds(0.5f);
    const std::string sign = earnings > 0 ? "+ " : "- ";
    const std::int64_t amount = earnings > 0 ? earnings : -earnings;
    // The division drops the remainder, so the last step uses the full amount: 1234 counts 123,
    // 246 and so on to 1107, then 1234. An amount below 10 stays at zero until that last step.
    const std::int64_t step = amount / 10;
    for (int i = 1; i <= 10; ++i) {
        // The text goes to the labels of both bubbles, so this routine need not know which one is
        // open.
        const std::string text = sign + FormatRoulette::GetFormattedMoney(i == 10 ? amount : i * step);
        (earnings > 0 ? strategyBubbleEarningsValueWinText : strategyBubbleEarningsValueLoseText)->SetText(text);
        (earnings > 0 ? strategyBubbleEarningsValueWinText2 : strategyBubbleEarningsValueLoseText2)->SetText(text);
        co_await Seconds(0.025f);
    }
}

// Both pages move and fade together over the same time, the end page out and the question into its
// place.
Routine RunBubbles::SwapToRepeatQuestion(float seconds) {
    strategyBubbleInfoContentRepeat->SetActive(true).SetAlpha(0).SetLocalX(strategyBubbleInfoContentPos[2]);
    TweenLocalMoveX(*strategyBubbleInfoContentEnd, strategyBubbleInfoContentPos[0], seconds);
    TweenAlpha(*strategyBubbleInfoContentEnd, 0, seconds);
    TweenLocalMoveX(*strategyBubbleInfoContentRepeat, strategyBubbleInfoContentPos[1], seconds);
    TweenAlpha(*strategyBubbleInfoContentRepeat, 1, seconds);
    co_await Seconds(seconds);
    // Switched off only after the fade, or the page would vanish at once. FillBubbleTexts switches
    // it on again.
    strategyBubbleInfoContentEnd->SetActive(false);
}

// Changes only how the button looks; whether it reacts is not decided here.
void RunBubbles::DimRepeat(bool dimmed) {
    strategyBubbleBtnRepeat->SetAlpha(dimmed ? 0.4f : 1);
}

} // namespace Quorvel::Casino::RouletteStrategies
