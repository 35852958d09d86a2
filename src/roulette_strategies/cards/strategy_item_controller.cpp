/*
 * Turns the player's use of one strategy card into stored settings, figures and animation. Slider
 * listeners only raise flags; `Update` consumes them, writes the new bet or second setting into
 * the shared roulette record, saves it, and refreshes the cost, the win and the warning. The bet
 * comes first throughout, since the second slider's range is worked out from it. Focus and the
 * detail view run as pairs of opposing routines, and whoever starts one must stop the other, or
 * the older one goes on changing the same objects. `Init` has to run before `Update` does
 * anything.
 */
#include "roulette_strategies/cards/strategy_item_controller.h"

#include "core/audio/sound.h"
#include "core/records/roulette_player_data.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "kit/faced_button.h"
#include "roulette/format_roulette.h"
#include "roulette/hints/hints_controller.h"
#include "roulette/round_part.h"
#include "roulette_strategies/cards/potencial_outcomes_controller.h"
#include "roulette_strategies/cards/variants_controller.h"
#include "roulette_strategies/menu/strategies_menu.h"
#include "roulette_strategies/rules/card_values.h"
#include "roulette_strategies/rules/run.h"
#include "roulette_strategies/rules/strategies_defs.h"
#include "roulette_strategies/run/strategies_controller.h"

#include <cmath>

namespace Quorvel::Casino::RouletteStrategies {

using namespace StrategiesDefs;
using Roulette::Record;

namespace {

constexpr float DURATION_CROSS_FADE = 0.1f;
// The wait before the cost and win are tried again when they could not be computed.
constexpr float COST_RETRY_SECONDS = 0.25f;
// The shortest gap between two slider ticks, so a fast drag sounds at most about 20 times a
// second.
constexpr float SLIDER_SOUND_DELAY = 0.05f;

// Climbs from the object under the touch through its parents, so a touch on a slider's knob or
// another child counts as one on the slider. With nothing under the touch the loop does not run
// and the answer is false.
bool IsUnder(const Object& control) {
    for (const Object* at = Input::ObjectAt(Input::TouchPosition()); at; at = at->Parent())
        if (at == &control) return true;
    return false;
}

// `from` vanishes at once and only `to` fades in. The first line makes a repeated call harmless:
// without it, the fade would start over from zero. Older tweens are killed before the alphas are
// set, so that they cannot write over them.
void CrossFade(Object& from, Object& to) {
    if (to.IsActiveSelf() && !from.IsActiveSelf()) return;
    Tweens::Kill(from), Tweens::Kill(to);
    from.SetActive(false).SetAlpha(0);
    to.SetActive(true).SetAlpha(0);
    TweenAlpha(to, 1, DURATION_CROSS_FADE);
}

} // namespace

// The slider listeners do no work themselves: however often a value changes within a frame,
// `Update` recomputes once. Changes are ignored until `Init` has finished, while the menu has its
// sliders off, and on a slider that is not interactable.
void StrategyItemController::Awake() {
    variants->onClick.Connect(*this, &StrategyItemController::PlaySoundClick);
    variants->onRandomize.Connect(*this, &StrategyItemController::PlaySoundRandomize);
    hints->onClick.Connect(*this, &StrategyItemController::PlaySoundClick);
    hints->onBubbleOpen.Connect(*this, &StrategyItemController::PlaySoundBubbleOpen);
    hints->onBubbleClose.Connect(*this, &StrategyItemController::PlaySoundBubbleClose);
    slider1->onValueChanged.Connect(*this, [this](float) {
        if (m_ready && menu->enabledSliders && slider1->IsInteractable()) changedBetValue = true;
    });
    slider2->onValueChanged.Connect(*this, [this](float) {
        if (m_ready && menu->enabledSliders && slider2->IsInteractable()) changedSecond = true;
    });
}

// True while any strategy runs, not just this card's. Where it matters whose run it is, callers
// also compare `selectedStrategy` with `strategyId`.
bool StrategyItemController::Runs() const {
    return Record().strategyActive;
}

std::int64_t StrategyItemController::Balance() const {
    return Roulette::Total();
}

// `m_ready` is down for the whole setup, which keeps the slider listeners and `Update` from acting
// on half-set limits. `UpdateInfoTexts` comes last because it judges the settings that
// `InitBetLimits` has just stored.
void StrategyItemController::Init(bool setDefaultParams) {
    m_ready = false;
    item->SetScale(ITEM_SCALE_MIN);
    shadow->SetActive(false).SetScale(SHADOW_SCALE_MIN_1);
    strategyTotalCostValueText->SetText("0");
    strategyEstimatedWinValueText->SetText("0");
    ForcedCloseDetail();
    contentRight->SetActive(false);
    // Only the Martingale card carries the badge, and only until its detail view has been opened
    // once; `HideIconNotification` records that.
    const bool notify = strategyId == STRATEGY_MARTINGALE && !Record().strategyDetailFirstTimeOpen;
    iconNotification->SetActive(notify);
    iconNotification->SetScale(0);
    if (notify) RestartRoutine(&StrategyItemController::ShowIconNotification);
    SetTexts();
    InitBetLimits(setDefaultParams);
    m_ready = true;
    UpdateInfoTexts();
}

Routine StrategyItemController::ShowIconNotification() {
    co_await Seconds(std::exchange(firstShow, false) ? 2.f : 1.f);
    TweenScale(*iconNotification, 1, 0.5f).SetEase(Ease::OutBack);
    // `focusOnFlag` is read after the wait, so the sound depends on whether the card is in focus
    // when the badge appears, not when the routine began.
    if (focusOnFlag) Sound::Play(*this, "ui/notify");
}

Routine StrategyItemController::HideIconNotification() {
    TweenScale(*iconNotification, 0, 0.1f).SetEase(Ease::Flash);
    co_await Seconds(0.1f);
    iconNotification->SetActive(false);
    RoulettePlayerData& record = Record();
    // `exchange` returns the old flag, so the record is saved only the first time the badge is
    // dismissed.
    if (!std::exchange(record.strategyDetailFirstTimeOpen, true)) Roulette::Save();
}

void StrategyItemController::SetTexts() {
    // The chance depends on the wheel in use, so the text has to be set again, through `Init`,
    // after a change between the European and the American one.
    winChanceValueText->SetText(std::to_string(WinChance(strategyId, Record().americanRoulette)) + "%");
}

// Restores the bet slider from the stored percentage, then the second slider from the resulting
// bet. Below the strategy's minimum balance the bet is 0 and the slider rests idle at its lowest
// value, but the stored percentage is left alone, so the player's choice returns once the balance
// is high enough.
void StrategyItemController::InitBetLimits(bool setDefaultParams) {
    RoulettePlayerData& record = Record();
    const std::int64_t total = Balance();
    slider1->SetRange(float(PERCENTAGE_MIN), float(PERCENTAGE_MAX));
    std::int64_t bet = 0;
    if (total < STRATEGY_MIN_BALANCE[strategyId]) {
        slider1->SetValueWithoutNotify(float(PERCENTAGE_MIN));
        slider1->SetInteractable(false);
    } else {
        const BetChoice choice = InitialBet(total, strategyId, record.strategyBetPercentage[strategyId]);
        // The percentage is written back because `InitialBet` may settle on another one than was
        // stored; record, knob and bet then agree.
        record.strategyBetPercentage[strategyId] = choice.percentage;
        slider1->SetValueWithoutNotify(choice.sliderValue);
        slider1->SetInteractable(true);
        bet = choice.bet;
    }
    // The card whose strategy is running shows the bet held in the record and must not overwrite
    // it, since the balance, and with it the computed bet, can change during the run. The other
    // cards take the new bet.
    if (Runs() && record.selectedStrategy == strategyId) {
        slider1LabelValueText->SetText(FormatRoulette::GetFormattedMoney(record.strategyActualBet[strategyId]));
    } else {
        slider1LabelValueText->SetText(FormatRoulette::GetFormattedMoney(bet));
        record.strategyMinBet[strategyId] = record.strategyActualBet[strategyId] = bet;
        if (setDefaultParams && strategyId == record.selectedStrategy && !Runs())
            record.selectedStrategyActualBet = bet;
    }
    Roulette::Save();
    // The flag is inverted here: resetting to defaults means not keeping the second slider's
    // position.
    InitSecondSliderLimits(!setDefaultParams);
}

// Applies the first slider. The bet stays 0 if the slider is idle or the balance is under the
// strategy's minimum, and that 0 is stored too, unless this card's strategy is running.
void StrategyItemController::SetActualBet() {
    RoulettePlayerData& record = Record();
    // Kept to find out below whether the shown bet really changed.
    const std::string before = slider1LabelValueText->Text();
    std::int64_t bet = 0;
    const std::int64_t oldBet = record.strategyActualBet[strategyId];
    if (slider1->IsInteractable() && Balance() >= STRATEGY_MIN_BALANCE[strategyId]) {
        const BetChoice choice = BetAtSlider(Balance(), strategyId, slider1->Value());
        record.strategyBetPercentage[strategyId] = choice.percentage;
        // While the finger is down the knob follows it freely and only the bet moves in steps. On
        // release `Update` raises the flag again, and this line then puts the knob on its step.
        if (!m_holdingSlider1) slider1->SetValueWithoutNotify(choice.sliderValue);
        bet = choice.bet;
        if (bet != oldBet && m_soundDelay <= 0) {
            Sound::Play(*this, "roulette_strategies/slider");
            m_soundDelay = SLIDER_SOUND_DELAY;
        }
    }
    if (Runs() && record.selectedStrategy == strategyId) {
        slider1LabelValueText->SetText(FormatRoulette::GetFormattedMoney(record.strategyActualBet[strategyId]));
    } else {
        slider1LabelValueText->SetText(FormatRoulette::GetFormattedMoney(bet));
        record.strategyMinBet[strategyId] = record.strategyActualBet[strategyId] = bet;
        if (!Runs()) record.selectedStrategyActualBet = bet;
    }
    Roulette::Save();
    // The second slider's limits depend on the bet, so they are worked out anew only when the
    // shown amount differs. Doing it on each small movement would restart the slider's animation
    // for nothing.
    if (slider1LabelValueText->Text() != before) InitSecondSliderLimits(false);
    SetCostAndWin();
}

// Gives the second slider the range that the bet and the balance allow. A sequence strategy
// derives it from `strategyMinBet`, the others from `strategyActualBet`, so both must be stored
// before this is called.
void StrategyItemController::InitSecondSliderLimits(bool keepPosition) {
    RoulettePlayerData& record = Record();
    const bool sequence = IsSequenceStrategy(strategyId);
    if (Runs()) {
        // A run keeps the settings it was armed with; the slider only shows them.
        const int shown = sequence ? SequenceLengthSetting(record, strategyId) : record.strategyRoundsCount[strategyId];
        slider2LabelValueText->SetText(std::to_string(shown));
        SetCostAndWin();
        return;
    }
    const SliderRange range = sequence ? SequenceRange(strategyId, record.strategyMinBet[strategyId], Balance())
                                       : RoundsRange(Balance(), record.strategyActualBet[strategyId]);
    const int stored = sequence ? SequenceLengthSetting(record, strategyId) : record.strategyRoundsCount[strategyId];
    const int value = SecondSliderStart(range, stored, keepPosition, sequence);
    // The limits change at once, even if the knob still has to travel. `SetRoundsCount` and
    // `SetSequenceLength` clamp to them, so a touch during the move already obeys the new range.
    limitMinValueSlider2 = range.min, limitMaxValueSlider2 = range.max;
    // The move is planned from the slider's present value and range, so this has to come before
    // `MoveSecondSlider` changes them.
    const SliderMove move =
        SecondSliderMove(slider2->Value(), slider2->Min(), slider2->Max(), slider2->IsInteractable(), range, value);
    MoveSecondSlider(range, value, move);
    slider2LabelValueText->SetText(std::to_string(value));
    (sequence ? SequenceLengthSetting(record, strategyId) : record.strategyRoundsCount[strategyId]) = value;
    Roulette::Save();
    SetCostAndWin();
}

// Brings the slider to its new range and value, at once or over `move.seconds`. An earlier move is
// stopped first, since its steps would otherwise pull the knob towards an outdated value.
void StrategyItemController::MoveSecondSlider(const SliderRange& range, int value, const SliderMove& move) {
    Slider& slider = *slider2;
    Tweens::Kill(slider);
    if (move.atOnce || move.seconds <= 0) {
        slider.SetRange(float(range.min), float(range.max));
        slider.SetValueWithoutNotify(float(value));
        slider.SetInteractable(range.interactable);
        return;
    }
    // A slider that stays in use takes its new range first; one that goes idle keeps the old one until it is there.
    if (range.interactable) {
        slider.SetInteractable(true);
        slider.SetRange(float(range.min), float(range.max));
    }
    // The callbacks hold copies of `range` and `value` because they run after this call has
    // returned, when the caller's objects are gone. Values are set without notifying, so the
    // animation does not count as input from the player.
    TweenValue(slider, slider.Value(), float(value), move.seconds,
               [&slider](float at) { slider.SetValueWithoutNotify(at); })
        .SetEase(Ease::Linear)
        .OnComplete(slider, [&slider, range, value] {
            slider.SetRange(float(range.min), float(range.max));
            slider.SetValueWithoutNotify(float(value));
            slider.SetInteractable(range.interactable);
        });
}

// Applies the second slider for strategies that count rounds. A run keeps its rounds, so nothing
// changes while one is active.
void StrategyItemController::SetRoundsCount() {
    RoulettePlayerData& record = Record();
    if (Runs() || !slider2->IsInteractable()) return;
    // Rounds to the nearest whole number, then clamps. With limits 1 and 7, a knob at 4.6 gives 5,
    // and one at 7.6, left over from a wider range, gives 8 and then 7.
    const int rounds = std::clamp(int(std::lround(slider2->Value())), limitMinValueSlider2, limitMaxValueSlider2);
    if (!m_holdingSlider2) slider2->SetValueWithoutNotify(float(rounds));
    if (rounds != record.strategyRoundsCount[strategyId] && m_soundDelay <= 0) {
        Sound::Play(*this, "roulette_strategies/slider");
        m_soundDelay = SLIDER_SOUND_DELAY;
    }
    record.strategyRoundsCount[strategyId] = rounds;
    slider2LabelValueText->SetText(std::to_string(rounds));
    Roulette::Save();
    SetCostAndWin();
}

// The counterpart of `SetRoundsCount` for sequence strategies.
void StrategyItemController::SetSequenceLength() {
    RoulettePlayerData& record = Record();
    if (!slider2->IsInteractable()) return;
    const int length = std::clamp(int(std::lround(slider2->Value())), limitMinValueSlider2, limitMaxValueSlider2);
    if (!m_holdingSlider2) slider2->SetValueWithoutNotify(float(length));
    // A reference into the record, so assigning to `stored` below changes the saved setting
    // itself.
    int& stored = SequenceLengthSetting(record, strategyId);
    if (length != stored && m_soundDelay <= 0) {
        Sound::Play(*this, "roulette_strategies/slider");
        m_soundDelay = SLIDER_SOUND_DELAY;
    }
    // The running strategy keeps its length. The label is set from `stored`, not from the knob, so
    // it then goes on showing the length in play.
    if (!(Runs() && record.selectedStrategy == strategyId)) stored = length;
    slider2LabelValueText->SetText(std::to_string(stored));
    Roulette::Save();
    SetCostAndWin();
}

// Works out both figures from the stored settings and asks for a new example run. Without a result
// the old figures stay in sight and a retry is set; each failed retry sets the next, until one
// succeeds. A negative `m_costRetry` means that none is waiting.
void StrategyItemController::SetCostAndWin() {
    m_costRetry = -1;
    outcomes->UpdateOutcomes();
    const RoulettePlayerData& record = Record();
    const int length = IsSequenceStrategy(strategyId) ? SequenceLengthSetting(record, strategyId) : 0;
    const std::optional<CostAndWin> result =
        ComputeCostAndWin(strategyId, record.strategyActualBet[strategyId], record.strategyMinBet[strategyId],
                          record.strategyRoundsCount[strategyId], length, Balance());
    if (!result) {
        m_costRetry = COST_RETRY_SECONDS;
        return;
    }
    strategyTotalCostValueText->SetText("- " + FormatRoulette::GetFormattedMoney(result->cost));
    strategyEstimatedWinValueText->SetText(EstimatedWinText(result->win));
}

// Judges the stored settings: enough balance for the strategy, and at least one round or a
// sequence of the minimum length. A slider change still waiting in its flag counts only once
// `Update` has applied it.
bool StrategyItemController::IsPlayable() const {
    const RoulettePlayerData& record = Record();
    if (Balance() < STRATEGY_MIN_BALANCE[strategyId]) return false;
    return IsSequenceStrategy(strategyId) ? SequenceLengthSetting(record, strategyId) >= MIN_SEQUENCE_LENGTH
                                          : record.strategyRoundsCount[strategyId] >= 1;
}

// Runs every frame, so it returns early unless playability has changed. The warning object's own
// state is compared as well as the flag, which sets the display right even when only one of them
// is out of step.
void StrategyItemController::UpdateInfoTexts() {
    const bool playable = IsPlayable();
    if (playable == !m_showingWarning && warnings->IsActiveSelf() == !playable) return;
    m_showingWarning = !playable;
    Tweens::Kill(*warnings);
    if (playable) {
        warnings->SetActive(false).SetAlpha(0);
    } else {
        // The first text is for a balance under the strategy's minimum, the second for too few
        // rounds or too short a sequence.
        const bool poor = Balance() < STRATEGY_MIN_BALANCE[strategyId];
        warningText[0]->SetActive(poor);
        warningText[1]->SetActive(!poor);
        warnings->SetActive(true).SetAlpha(0);
        TweenAlpha(*warnings, 1, DURATION_CROSS_FADE);
    }
    // The cost and the estimated win keep what they showed; they only make room for the warning.
    for (std::size_t row = 0; row < figures.size(); ++row) {
        Object& figure = *figures[row];
        Tweens::Kill(figure);
        TweenLocalMove(figure, playable ? figuresAlone[row] : figuresBesideWarning[row], DURATION_CROSS_FADE);
        TweenScale(figure, playable ? 1 : FIGURES_SCALE_BESIDE_WARNING, DURATION_CROSS_FADE);
    }
    // This only dims the caption. The press itself is turned down in `PressedBtnSpin`.
    btnSpinText->SetAlpha(playable ? ALPHA_TEXT_ACTIVE : ALPHA_TEXT_INACTIVE);
}

// Shows the sequence in place of the second slider's usual label while the player holds that
// slider. The text is renewed each frame of the hold, but the fade starts only when the state
// changes.
void StrategyItemController::UpdateSequenceDisplay() {
    if (!IsSequenceStrategy(strategyId)) return;
    const bool show = m_holdingSlider2 && slider2->IsInteractable();
    if (show)
        slider2SequenceText->SetText(
            SequenceText(strategyId, Record().strategyMinBet[strategyId], SequenceLengthSetting(Record(), strategyId)));
    if (show != slider2LabelSequence->IsActiveSelf())
        show ? CrossFade(*slider2LabelMain, *slider2LabelSequence)
             : CrossFade(*slider2LabelSequence, *slider2LabelMain);
}

// The order matters: touches first, then the changes they cause, then the timers, and last the
// display, which so shows this frame's settings.
void StrategyItemController::Update() {
    if (!m_ready) return;
    if (Input::TouchBegan()) {
        // Decided only when a touch begins, so a drag that slips off the slider still counts as
        // holding it until release.
        m_holdingSlider1 = IsUnder(slider1->Owner());
        m_holdingSlider2 = IsUnder(slider2->Owner());
    }
    if (!Input::IsTouching() && (m_holdingSlider1 || m_holdingSlider2)) {
        // The knob settles on its step once it is let go.
        if (std::exchange(m_holdingSlider1, false)) changedBetValue = true;
        if (std::exchange(m_holdingSlider2, false)) changedSecond = true;
    }
    // Only one change is applied per frame, the bet first. A pending change of the second slider
    // keeps its flag and is read in the next frame, by then within the limits that the new bet
    // allows.
    if (std::exchange(changedBetValue, false)) {
        SetActualBet();
    } else if (std::exchange(changedSecond, false)) {
        IsSequenceStrategy(strategyId) ? SetSequenceLength() : SetRoundsCount();
    }
    if (m_soundDelay > 0) m_soundDelay -= Time::Delta();
    // Counts down only while a retry is waiting. With frames of 0.1 s, 0.25 falls to 0.15, 0.05
    // and -0.05, so the third frame tries again.
    if (m_costRetry > 0 && (m_costRetry -= Time::Delta()) <= 0) SetCostAndWin();
    UpdateInfoTexts();
    UpdateSequenceDisplay();
}

// A card cannot take focus while another one's detail view is open; a negative id means that none
// is. The opposite routine is stopped because it would hide the shadow at its end.
void StrategyItemController::FocusOn() {
    if (menu->OpenDetailStrategyId() >= 0 && menu->OpenDetailStrategyId() != strategyId) return;
    focusOnFlag = true;
    StopRoutine(&StrategyItemController::FocusOffCoroutine);
    RestartRoutine(&StrategyItemController::FocusOnCoroutine, DURATION_ITEM_SCALE);
}

Routine StrategyItemController::FocusOnCoroutine(float seconds) {
    Tweens::Kill(*item), Tweens::Kill(*shadow);
    TweenScale(*item, ITEM_SCALE_MAX, seconds);
    shadow->SetActive(true);
    TweenScale(*shadow, 1, seconds);
    co_return;
}

void StrategyItemController::FocusOff(bool forced) {
    // Unforced, the centred card lets go a moment later, so that a quick move back finds it still up.
    if (!forced && focusOnFlag) {
        // After the delay the menu is asked again which card is centred. If it is this one,
        // nothing happens and the focus has never been dropped; otherwise the call repeats,
        // forced.
        Invoke(0.25f, [this] {
            if (menu->CenteredStrategyId() != strategyId) FocusOff(true);
        });
        return;
    }
    focusOnFlag = false;
    StopRoutine(&StrategyItemController::FocusOnCoroutine);
    RestartRoutine(&StrategyItemController::FocusOffCoroutine);
}

// The shadow stays active until it has finished shrinking. If the card regains focus during the
// wait, `FocusOn` stops this routine before it hides the shadow.
Routine StrategyItemController::FocusOffCoroutine() {
    Tweens::Kill(*item), Tweens::Kill(*shadow);
    TweenScale(*item, ITEM_SCALE_MIN, DURATION_ITEM_SCALE);
    TweenScale(*shadow, showDetail ? SHADOW_SCALE_MIN_2 : SHADOW_SCALE_MIN_1, DURATION_ITEM_SCALE);
    co_await Seconds(DURATION_ITEM_SCALE);
    shadow->SetActive(false);
}

// Sets the end state of either focus routine without animation. Both routines and their tweens are
// stopped first, as they would carry on from the old state.
void StrategyItemController::SetFocusAtOnce(bool focused) {
    focusOnFlag = focused;
    StopRoutine(&StrategyItemController::FocusOnCoroutine);
    StopRoutine(&StrategyItemController::FocusOffCoroutine);
    Tweens::Kill(*item), Tweens::Kill(*shadow);
    item->SetScale(focused ? ITEM_SCALE_MAX : ITEM_SCALE_MIN);
    shadow->SetActive(focused).SetScale(focused ? Vec2{1, 1} : SHADOW_SCALE_MIN_1);
}

void StrategyItemController::SetHandle(bool active) {
    const Color tint = active || !slider2->IsInteractable() ? WHITE : Color{160 / 255.f, 160 / 255.f, 160 / 255.f, 1};
    for (const Slider* slider : {slider1.Get(), slider2.Get()}) slider->handle->Get<Image>().SetColor(tint);
}

void StrategyItemController::SelectStrategy() {
    RoulettePlayerData& record = Record();
    if (record.selectedStrategy == strategyId) return;
    record.selectedStrategy = strategyId;
    Roulette::Save();
}

void StrategyItemController::ShowOverlay(bool shown) {
    overlay->SetActive(shown);
}

// Locking applies to everything, but unlocking skips the sliders if the balance is too low, so
// those that `InitBetLimits` made idle stay idle. The second slider also needs more than one value
// to choose from: with limits 1 and 1 it remains locked.
void StrategyItemController::SetControllersInteractable(bool interactable) {
    if (!interactable || Balance() >= STRATEGY_MIN_BALANCE[strategyId]) {
        slider1->SetInteractable(interactable);
        slider2->SetInteractable(interactable && limitMaxValueSlider2 > limitMinValueSlider2);
    }
    btnSpin->SetInteractable(interactable);
    btnDetail->SetInteractable(interactable);
}

void StrategyItemController::PressedOverlay() {
    menu->PressedOtherCard(strategyId);
}

// `showDetail` is flipped before the routines start because delayed steps and the shadow's size
// read it. The opposite routine is stopped first, so a quick second press turns the movement round
// from where it stands.
void StrategyItemController::PressedBtnDetail() {
    if (!menu->CanAct(strategyId)) return;
    showDetail = !showDetail;
    SelectStrategy();
    if (showDetail) {
        menu->SetShowedDetail(strategyId);
        StopRoutine(&StrategyItemController::CloseDetailCoroutine);
        RestartRoutine(&StrategyItemController::OpenDetailCoroutine, false);
    } else {
        menu->SetNotShowedDetail(strategyId);
        StopRoutine(&StrategyItemController::OpenDetailCoroutine);
        RestartRoutine(&StrategyItemController::CloseDetailCoroutine, true);
    }
}

// Leaves the menu and the selected strategy as they are, unlike `PressedBtnDetail`, and plays no
// opening sound.
void StrategyItemController::ForcedOpenDetail() {
    showDetail = true;
    StopRoutine(&StrategyItemController::CloseDetailCoroutine);
    RestartRoutine(&StrategyItemController::OpenDetailCoroutine, true);
}

// Does nothing if the view is already closed, so the menu is told only once. The view closes
// without its sound here.
void StrategyItemController::CloseDetailForMove() {
    if (!std::exchange(showDetail, false)) return;
    menu->SetNotShowedDetail(strategyId, false);
    StopRoutine(&StrategyItemController::OpenDetailCoroutine);
    RestartRoutine(&StrategyItemController::CloseDetailCoroutine, false);
}

// Both routines are stopped first: one suspended in a wait would otherwise wake later and alter
// the state set here.
void StrategyItemController::ForcedCloseDetail() {
    StopRoutine(&StrategyItemController::OpenDetailCoroutine);
    StopRoutine(&StrategyItemController::CloseDetailCoroutine);
    showDetail = false;
    Tweens::Kill(*content);
    content->SetWidth(CONTENT_WIDTH_SIMPLE);
    contentRight->SetActive(false).SetAlpha(0);
    for (const Ref<Object>& part : contentRightItems) {
        Tweens::Kill(*part);
        part->SetAlpha(0).SetLocalX(contentRightItemHideX);
    }
    btnDetailTextDetail->SetActive(true);
    btnDetailTextClose->SetActive(false);
    btnDetailIconArrow->SetRotation(0);
}

Routine StrategyItemController::OpenDetailCoroutine(bool instant) {
    // 1. The detail side is made ready out of sight: its parts wait left of their places, the plan and the outcomes
    // take the card's settings, and the card's new-badge goes.
    RoulettePlayerData& record = Record();
    const float open = instant ? 0.01f : DURATION_DETAIL_OPEN;
    Tweens::Kill(*contentRight);
    contentRight->SetActive(true).SetAlpha(0);
    TweenAlpha(*contentRight, 1, instant ? 0.01f : DURATION_DETAIL_RIGHT_ITEMS_HIDE);
    // The badge is active even while it waits at scale 0 for its reveal. Stopping that routine
    // keeps it from popping up after the view was opened, and hiding it also records the first
    // opening.
    if (iconNotification->IsActiveInHierarchy()) {
        StopRoutine(&StrategyItemController::ShowIconNotification);
        RestartRoutine(&StrategyItemController::HideIconNotification);
    }
    for (const Ref<Object>& part : contentRightItems) {
        Tweens::Kill(*part);
        part->SetAlpha(0).SetLocalX(contentRightItemHideX);
    }
    variants->SetPlan();
    outcomes->UpdateOutcomes();
    // 2. The card widens, and its Detail button turns into Close.
    Tweens::Kill(*content);
    TweenWidth(*content, CONTENT_WIDTH_DETAIL, open).SetEase(Ease::OutBack);
    if (!instant) Sound::Play(*this, "ui/open");
    btnDetailTextDetail->SetActive(false);
    btnDetailTextClose->SetActive(true);
    TweenRotation(*btnDetailIconArrow, -179.9f, open).SetEase(Ease::OutBack);
    // 3. The parts of the view slide in one after another; each fades in a little after its slide began.
    if (!instant) co_await Seconds(DURATION_DELAY_RIGHT_ITEMS);
    // Outside the instant case, the second part starts to slide about 0.2 s after the opening and
    // to fade in about 0.09 s later, a quarter of the 0.375 s slide.
    for (const Ref<Object>& part : contentRightItems) {
        TweenLocalMoveX(*part, contentRightItemShowX, instant ? 0.01f : DURATION_DETAIL_RIGHT_ITEMS_SHOW);
        Object& faded = *part;
        // The view may be closed before this runs, so `showDetail` is checked at that moment;
        // otherwise a part could fade back in while the card narrows.
        Invoke(DURATION_DETAIL_RIGHT_ITEMS_SHOW * 0.25f, [this, &faded] {
            if (showDetail) TweenAlpha(faded, 1, DURATION_DETAIL_RIGHT_ITEMS_SHOW);
        });
        if (!instant) co_await Seconds(DURATION_DELAY_RIGHT_ITEMS);
    }
    // 4. The first detail view of all shows its hints once.
    if (std::exchange(record.strategyFirstTimeHints, true)) co_return;
    // Reached only on the first opening that gets this far. If the view is closed while its parts
    // still come in, the routine is stopped with the flag unset, and the next opening shows the
    // hints.
    Roulette::Save();
    co_await Seconds(0.25f);
    // The player may have opened the hints during the wait, so their state is checked right before
    // the press.
    if (!hints->AreShown()) hints->PressedHelpSwitch();
}

// Fades the contents first and narrows the card 0.05 s later, so the parts are already going when
// their room shrinks.
Routine StrategyItemController::CloseDetailCoroutine(bool sound) {
    if (hints->AreShown()) hints->ForcedHideHelp();
    for (const Ref<Object>& part : contentRightItems) {
        Tweens::Kill(*part);
        TweenAlpha(*part, 0, DURATION_DETAIL_RIGHT_ITEMS_HIDE);
    }
    // What stands in the view beside its parts, the help switch, goes with them.
    Tweens::Kill(*contentRight);
    TweenAlpha(*contentRight, 0, DURATION_DETAIL_RIGHT_ITEMS_HIDE);
    co_await Seconds(0.05f);
    Tweens::Kill(*content);
    TweenWidth(*content, CONTENT_WIDTH_SIMPLE, DURATION_DETAIL_CLOSE).SetEase(Ease::OutCubic);
    if (sound) Sound::Play(*this, "ui/close");
    btnDetailTextDetail->SetActive(true);
    btnDetailTextClose->SetActive(false);
    TweenRotation(*btnDetailIconArrow, 0, DURATION_DETAIL_CLOSE).SetEase(Ease::OutCubic);
    co_await Seconds(DURATION_DETAIL_CLOSE);
    // The detail side is switched off only after the card has narrowed. Reopening stops this
    // routine, or this line would hide the view that has just been opened.
    contentRight->SetActive(false);
}

void StrategyItemController::PressedBtnSpin() {
    if (!menu->CanAct(strategyId)) return;
    // Settings that cannot be played, or are being worked out, start nothing.
    if (!IsPlayable() || changedBetValue || changedSecond) return;
    // The click comes after the checks, so a press that is turned down makes no sound.
    PlaySoundClick();
    // The selection must be stored before the run starts, because the cards recognise the running
    // strategy by `selectedStrategy`.
    SelectStrategy();
    strategies->PlayStrategy(strategyId);
}

// Takes no arguments so that `Awake` can connect it to the click signals of the variants and the
// hints as it is.
void StrategyItemController::PlaySoundClick() {
    Sound::Play(*this, "ui/click");
}

void StrategyItemController::PlaySoundBubbleOpen() {
    Sound::Play(*this, "roulette_strategies/bubble_open");
}

void StrategyItemController::PlaySoundBubbleClose() {
    Sound::Play(*this, "roulette_strategies/bubble_close");
}

void StrategyItemController::PlaySoundRandomize() {
    Sound::Play(*this, "roulette_strategies/randomize");
}

} // namespace Quorvel::Casino::RouletteStrategies
