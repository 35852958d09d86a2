/*
 * Swaps the table's bottom controls for the strategy panel and back, and animates the values shown
 * on it. The swap, the bet and the sequence strip each have two opposing routines that write to
 * the same objects, so the entry methods stop the one before starting the other. tempOldBet
 * carries the last bet from one count to the next, and m_resting tells FitScreen whether the panel
 * may be moved when the screen changes shape. The values are read from the player's record, which
 * has to be up to date before the setters are called.
 */
#include "roulette_strategies/run/run_panel.h"

#include "core/audio/sound.h"
#include "core/records/roulette_player_data.h"
#include "engine/scene/screen.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kit/faced_button.h"
#include "roulette/format_roulette.h"
#include "roulette/roulette_controller.h"
#include "roulette/round_part.h"
#include "roulette_strategies/rules/run.h"
#include "roulette_strategies/rules/strategies_defs.h"
#include "roulette_strategies/rules/wide_screen.h"
#include "roulette_table/selector/chips_scroll_view_script.h"

namespace Quorvel::Casino::RouletteStrategies {

using namespace StrategiesDefs;
using Roulette::Record;

namespace {

std::string Caption(std::string_view key) {
    return Localize(key) + ":";
}

} // namespace

// Does nothing when the record holds no valid strategy, which also protects the table lookups by
// strategy below. The two flags are independent: `all` sets up the layout, and `repeat` decides
// how the values appear.
void RunPanel::SetStrategyInfoTexts(bool all, bool repeat) {
    const RoulettePlayerData& record = Record();
    const int s = record.selectedStrategy;
    if (!IsStrategy(s)) return;
    const bool sequence = IsSequenceStrategy(s);
    // 1. With `all`, the panel takes the strategy's name, icon and captions, and shows the sequence's button and strip
    // for a sequence strategy, the rounds otherwise.
    if (all) {
        strategyInfoName->SetKey(NAME_KEYS[s]);
        strategyInfoIcon->SetSprite(CATEGORY_ICONS[CATEGORY[s]]);
        strategyInfoLabelLine1->SetText(
            Caption(sequence ? "strategy_label_sequence_length" : "strategy_label_spins_left"));
        strategyInfoLabelLine2->SetText(Caption("strategy_label_current_bet"));
        valueRounds->SetActive(!sequence);
        valueSequence->SetActive(sequence);
        sequenceButton->SetActive(sequence);
        sequencePreview->SetActive(sequence);
        // Scale, alpha and arrow angle here are the end states of ShowSequencePreview and
        // HideSequencePreview, so a panel filled anew matches the last toggle. Change them
        // together.
        sequencePreview->SetScale(showedSequencePreview ? 1.f : 0.f).SetAlpha(showedSequencePreview ? 1 : 0);
        sequenceBtnInfo->SetActive(sequence && showedSequencePreview);
        sequenceBtnPreviewIconArrow->SetRotation(showedSequencePreview ? 179.9f : 0);
    }
    // 2. The values: a repeated run counts its rounds and bet up anew, a round of a run counts the bet (and a
    // sequence's length) to the new one, and a run just armed shows them at once.
    if (repeat) {
        sequence ? SetActualSequenceLength(true) : SetActualSpinsLeft(true);
        SetActualBetCoroutine(false, true);
    } else if (!all) {
        // A plain round of a rounds strategy updates only the bet here. Its spins left change
        // through SetActualSpinsLeft.
        if (sequence) SetActualSequenceLength(false);
        SetActualBetCoroutine(true, false);
    } else {
        if (sequence) {
            strategyInfoValueLine1SequenceLengthText->SetText(
                std::to_string(record.selectedStrategyActualSequenceLength));
        } else {
            strategyInfoValueLine1SpinsLeftText->SetText(std::to_string(record.selectedStrategyActualRoundsCount));
            strategyInfoValueLine1TotalSpinsText->SetText("/" +
                                                          std::to_string(record.selectedStrategyTotalRoundsCount));
        }
        SetActualBetInstant(true);
    }
}

// Stops the opposite routine first, since both move contentMain and contentStrategy and switch
// them on and off.
void RunPanel::ActivateStrategyInfo() {
    StopRoutine(&RunPanel::DeactivateStrategyInfoCoroutine);
    RestartRoutine(&RunPanel::ActivateStrategyInfoCoroutine);
}

void RunPanel::DeactivateStrategyInfo(bool afterSpin) {
    StopRoutine(&RunPanel::ActivateStrategyInfoCoroutine);
    RestartRoutine(&RunPanel::DeactivateStrategyInfoCoroutine, afterSpin);
}

// Takes two steps of 0.1 seconds: the table's controls sink out of view and are switched off, then
// the panel rises from the same depth.
Routine RunPanel::ActivateStrategyInfoCoroutine() {
    co_await EndOfFrame();
    // The table's controls go down with one sound, the panel comes up with another.
    Sound::Play(*this, "ui/open");
    TweenLocalMoveY(*contentMain, posOut, DURATION_STRATEGY_INFO_ANIMATION).SetEase(Ease::Flash);
    // Placed at the hidden height before it is activated, so it does not flash at an old position.
    contentStrategy->SetLocalY(posOut).SetActive(true);
    co_await Seconds(DURATION_STRATEGY_INFO_ANIMATION);
    contentMain->SetActive(false);
    Sound::Play(*this, "ui/close");
    // On a wide screen the panel is a little flatter and rests a little lower.
    Flatten();
    // Set before the tween starts, so a change of the screen's shape during the rise is handled by
    // FitScreen too.
    m_resting = true;
    TweenLocalMoveY(*contentStrategy, RestY(), DURATION_STRATEGY_INFO_ANIMATION).SetEase(Ease::OutCirc);
}

void RunPanel::Awake() {
    Screen::Reshaped().Connect(*this, &RunPanel::FitScreen);
}

// The drop is added in world space, so the resting point goes from the bar's local space to the
// world and back. Only y is used, and x just serves the conversion.
float RunPanel::RestY() const {
    const Object& bar = *contentStrategy->Parent();
    const Vec2 rest = bar.ToWorld({contentStrategy->LocalPosition().x, posIn});
    return bar.ToLocal(rest + Vec2{0, WideScreen::InfoPanel(Screen::Aspect()).drop}).y;
}

// Dividing by the scale cancels it out: with a face 40 high and a scale of 0.8 the height becomes
// 50, which is hit as 50 x 0.8 = 40.
void RunPanel::Flatten() {
    const float heightScale = WideScreen::InfoPanel(Screen::Aspect()).heightScale;
    contentStrategy->SetScale({1, heightScale});
    // The strip's info button is drawn as flat as the panel, but is hit over its face's own height, as tall as a
    // button needs to be for a finger.
    sequenceBtnInfo->SetHeight(sequenceBtnInfo->Get<FacedButton>().face->Size().y / heightScale);
}

// Skips a hidden or leaving panel, which gets its shape when it next comes up.
void RunPanel::FitScreen() {
    if (!m_resting) return;
    // Finishes a rise still under way, which would otherwise carry the panel on to the resting
    // place of the old shape.
    Tweens::Complete(*contentStrategy);
    Flatten();
    contentStrategy->SetLocalY(RestY());
}

Routine RunPanel::DeactivateStrategyInfoCoroutine(bool afterSpin) {
    // Cleared first, so that a change of shape during the descent does not pull the panel back up.
    m_resting = false;
    Sound::Play(*this, "ui/open");
    TweenLocalMoveY(*contentStrategy, posOut, DURATION_STRATEGY_INFO_ANIMATION).SetEase(Ease::Flash);
    contentMain->SetLocalY(posOut).SetActive(true);
    co_await Seconds(DURATION_STRATEGY_INFO_ANIMATION);
    contentStrategy->SetActive(false);
    // Comes after the panel is gone and before the table's controls rise, so they come into view
    // already switched back.
    game->ActivateBtnsAfterStrategy();
    Sound::Play(*this, "ui/close");
    TweenLocalMoveY(*contentMain, posIn, DURATION_STRATEGY_INFO_ANIMATION).SetEase(Ease::OutCirc);
    co_await Seconds(DURATION_STRATEGY_INFO_ANIMATION);
    if (!afterSpin) co_return;
    // With `afterSpin` the chip is chosen again about 0.7 seconds after the start: two animations
    // of 0.1 and this half second.
    co_await Seconds(0.5f);
    game->chipSelector->SetSelectedChipAfterStrategy();
}

// The total changes at once, while the spins left are animated. The number is read at the call, so
// a later change to the record does not reach an animation already started.
void RunPanel::SetActualSpinsLeft(bool repeat) {
    StartRoutine(ChangeValue(*strategyInfoValueLine1SpinsLeftText,
                             std::to_string(Record().selectedStrategyActualRoundsCount), repeat));
    strategyInfoValueLine1TotalSpinsText->SetText("/" + std::to_string(Record().selectedStrategyTotalRoundsCount));
}

void RunPanel::SetActualSequenceLength(bool repeat) {
    StartRoutine(ChangeValue(*strategyInfoValueLine1SequenceLengthText,
                             std::to_string(Record().selectedStrategyActualSequenceLength), repeat));
}

// Shows 0 whatever length the record holds.
void RunPanel::SetEmptySequenceLength(bool repeat) {
    StartRoutine(ChangeValue(*strategyInfoValueLine1SequenceLengthText, "0", repeat));
}

// `value` is taken by copy because the routine outlives the call that started it, while the label
// is held by reference and must outlast it. A repeat swaps the text at once with a punch.
// Otherwise the text fades to a quarter, changes while faint and fades back, 0.25 seconds in all.
Routine RunPanel::ChangeValue(Label& text, std::string value, bool repeat) {
    Object& owner = text.Owner();
    if (repeat) {
        co_await EndOfFrame();
        TweenPunchScale(owner, {0.5f, 0.5f}, 0.25f, 10, 1);
        text.SetText(std::move(value));
        co_return;
    }
    TweenAlpha(owner, 0.25f, 0.125f);
    co_await Seconds(0.125f);
    text.SetText(std::move(value));
    TweenAlpha(owner, 1, 0.125f);
}

// An instant display still waiting out its delay would overwrite the count, so it is stopped
// first.
void RunPanel::SetActualBetCoroutine(bool delay, bool repeat) {
    StopRoutine(&RunPanel::ShowBet);
    RestartRoutine(&RunPanel::CountBet, delay, repeat);
}

// Counts in ten steps of 0.025 seconds from the last bet to the one in the record. Both are read
// after the waits, so a count stopped before then leaves tempOldBet as it was.
Routine RunPanel::CountBet(bool delay, bool repeat) {
    if (delay) co_await Seconds(0.1f);
    if (repeat) {
        co_await EndOfFrame();
        TweenPunchScale(strategyInfoValueLine2->Owner(), {0.5f, 0.5f}, 0.25f, 10, 1);
    }
    const std::int64_t from = tempOldBet, to = Record().selectedStrategyActualBet;
    // Stored before counting begins, so a count that is cut short still leaves the next one to
    // start from its target.
    tempOldBet = to;
    if (from == to) {
        strategyInfoValueLine2->SetText(FormatRoulette::GetFormattedMoney(to));
        co_return;
    }
    // Whole-number division drops the remainder, and the tenth step makes up for it by showing the
    // target itself. From 100 to 257 the step is 15: 115, 130 and so on to 235, then 257. For a
    // change below 10 the step is 0 and only the last step shows a difference.
    const std::int64_t step = (to > from ? to - from : from - to) / 10;
    for (int i = 1; i <= 10; ++i) {
        const std::int64_t shown = i == 10 ? to : to > from ? from + i * step : from - i * step;
        strategyInfoValueLine2->SetText(FormatRoulette::GetFormattedMoney(shown));
        co_await Seconds(0.025f);
    }
}

// The counterpart of SetActualBetCoroutine: a running count would go on writing over the text set
// here.
void RunPanel::SetActualBetInstant(bool delay) {
    StopRoutine(&RunPanel::CountBet);
    RestartRoutine(&RunPanel::ShowBet, delay);
}

Routine RunPanel::ShowBet(bool delay) {
    if (delay) co_await Seconds(0.1f);
    // Kept up to date here too, so the next count starts from the bet on display.
    tempOldBet = Record().selectedStrategyActualBet;
    strategyInfoValueLine2->SetText(FormatRoulette::GetFormattedMoney(tempOldBet));
}

// The flag flips first and then picks the routine. Stopping both lets a quick second press reverse
// an animation halfway.
bool RunPanel::ToggleSequencePreview() {
    showedSequencePreview = !showedSequencePreview;
    StopRoutine(&RunPanel::ShowSequencePreview);
    StopRoutine(&RunPanel::HideSequencePreview);
    StartRoutine(showedSequencePreview ? &RunPanel::ShowSequencePreview : &RunPanel::HideSequencePreview);
    return showedSequencePreview;
}

Routine RunPanel::ShowSequencePreview() {
    constexpr float d = 0.25f;
    sequenceBtnInfo->SetActive(true);
    // Restores the alpha that HideSequencePreview left at 0. The strip still does not show after a
    // full close, because its scale is 0.
    sequencePreview->SetAlpha(1);
    co_await EndOfFrame();
    TweenAlpha(*sequenceBtnInfo, 1, d);
    TweenRotation(*sequenceBtnPreviewIconArrow, 179.9f, d);
    co_await Seconds(0.2f);
    // Starts 0.05 seconds before the arrow has finished turning, so the two movements overlap.
    TweenScale(*sequencePreview, 1, d).SetEase(Ease::OutBack);
    Sound::Play(*this, "ui/open");
    co_await Seconds(d);
}

// All three animations run together, unlike in the opening. The button is switched off and the
// strip's alpha cleared only after them, or they would vanish at once.
Routine RunPanel::HideSequencePreview() {
    constexpr float d = 0.25f;
    TweenAlpha(*sequenceBtnInfo, 0, d);
    TweenScale(*sequencePreview, 0, d).SetEase(Ease::Flash);
    Sound::Play(*this, "ui/close");
    TweenRotation(*sequenceBtnPreviewIconArrow, 0, d);
    co_await Seconds(d);
    sequenceBtnInfo->SetActive(false);
    sequencePreview->SetAlpha(0);
}

} // namespace Quorvel::Casino::RouletteStrategies
