/*
 * Runs the statistics dialog: it opens out of a pivot, shows one scope's figures and shrinks back.
 * OpenStatistics resets the widgets and starts the opening routine, whose Fill reads the scope
 * from the record, stores the targets and starts CountUp, which steps the texts while the bars
 * tween. A change of scope runs Fill again from the figures on show; a change of variant only
 * recolours the wheel and swaps the left panel. The scope in statsType decides the wheel and its
 * number count, so it is set before anything is filled. While endFlag is set, presses are ignored.
 */
#include "roulette_strategies/statistics/statistics_controller.h"

#include "core/audio/sound.h"
#include "core/records/roulette_player_data.h"
#include "engine/scene/screen.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "roulette/format_roulette.h"
#include "roulette/player_controller_roulette.h"
#include "roulette/roulette_controller.h"
#include "roulette/round_part.h"
#include "roulette/rules/bets.h"
#include "roulette_strategies/rules/wide_screen.h"

#include <algorithm>
#include <cmath>

namespace Quorvel::Casino::RouletteStrategies {

using Roulette::Record;

namespace {

constexpr float DURATION_OPEN = 0.25f;
constexpr float DURATION_CLOSE = 0.15f;
// CountUp shows step 1 without a wait, so the last figures appear after nine step durations, while
// the bars' tweens run for all ten.
constexpr int COUNT_STEPS = 10;

std::string BadgeSprite(int number) {
    switch (Bets::GetNumberColor(number)) {
    case Bets::NumberColor::Red: return "roulette/number_red";
    case Bets::NumberColor::Green: return "roulette/number_green";
    default: return "roulette/number_black";
    }
}

} // namespace

void StatisticsController::Awake() {
    // The x positions are taken before the first fit, because FitScreen places the panels from
    // them. Shifting from the current position instead would add up the shifts of repeated fits.
    m_leftX = panelLeft->LocalPosition().x;
    m_mainX = panelMain->LocalPosition().x;
    Screen::LayOut(*this, &StatisticsController::FitScreen);
}

void StatisticsController::FitScreen() {
    const float aspect = Screen::Aspect();
    const WideScreen::StatisticsFit fit = WideScreen::Statistics(aspect);
    contentStatistics->SetScale(WideScreen::OnCanvas(fit.contentScale, aspect));
    labelBg->SetScale({labelBg->Scale().x, fit.labelHeightScale});
    panelLeft->SetLocalX(m_leftX - fit.shift);
    panelMain->SetLocalX(m_mainX + fit.shift);
}

int StatisticsController::NumberCount() const {
    return IsAmerican(statsType) ? TOTAL_NUMBERS_US : TOTAL_NUMBERS_EU;
}

// The caller chooses only between session and all time; the wheel comes from the record. With
// americanRoulette set, true gives TypeSessionUS and false gives TypeAllTimeUS.
StatsType StatisticsController::ScopeOf(bool session) const {
    const bool american = Record().americanRoulette;
    if (session) return american ? StatsType::TypeSessionUS : StatsType::TypeSessionEU;
    return american ? StatsType::TypeAllTimeUS : StatsType::TypeAllTimeEU;
}

void StatisticsController::OpenStatistics() {
    endFlag = true;
    // Keeps the session or all-time choice of the last opening but takes the wheel from the record
    // again: TypeSessionEU becomes TypeSessionUS if the game is now American. It must come before
    // InitBeforeShow, which picks the wheel and sizes its arrays by statsType.
    statsType = ScopeOf(IsSession(statsType));
    InitBeforeShow();
    // The current total is handed to the statistics before the routine starts, because its Fill
    // reads the record.
    Roulette::PlayerControllerRoulette::AddHighestTotalToStatistics(Roulette::Total());
    Roulette::PlayerControllerRoulette::SaveData();
    RestartRoutine(&StatisticsController::OpenStatisticsCoroutine);
}

// Puts both wheels, the pairs and the summary at zero, so that the first count of an opening
// starts from nothing and not from the figures of the last visit.
void StatisticsController::InitBeforeShow() {
    for (int w = 0; w < 2; ++w) {
        wheels[w]->SetActive(w == Wheel());
        for (WheelNumber& number : wheelNumbers[w]) {
            // A slot without a bar is skipped. The later loops over the wheel have no such test:
            // they stop at NumberCount and take the widgets below it as present.
            if (!number.bar) continue;
            number.bar->SetWidth(0);
            number.value->SetText("");
            number.empty->SetActive(true).SetAlpha(1);
        }
    }
    for (const Ref<Object>& bar : pairBars) bar->SetWidth(0);
    for (const Ref<Label>& text : pairTexts) text->SetText("0%");
    hotNumbersInfo->SetActive(false);
    coldNumbersInfo->SetActive(false);
    // Switched off, the badges start from alpha 0 in ShowBadge and fade in; a badge left active
    // would only change its contents.
    for (Badge& badge : lastNumbers) badge.root->SetActive(false);
    firstShowNumbers = true;
    btnsLine->SetLocalX(btnsLinePos[IsSession(statsType) ? 1 : 0]);
    m_shown = {};
    m_shownPairs = {};
    // One entry for each number of the current wheel: ShowCountedValues cuts its count to the
    // shortest array, so shorter ones here would leave numbers uncounted.
    m_shownShares.assign(std::size_t(NumberCount()), 0);
    m_shownHits.assign(std::size_t(NumberCount()), 0);
    ShowSummary(m_shown);
    winRateText->SetText(ShortDecimalText(0));
}

Routine StatisticsController::OpenStatisticsCoroutine() {
    content->SetActive(true);
    Tweens::Kill(*content);
    // The start values are set after the kill above, since a tween still running on the content
    // would go on changing them. From here it grows, fades in and moves from the pivot to the
    // point {0, 0} of its parent.
    content->SetWorldPosition(pivot->WorldPosition()).SetScale(0).SetAlpha(0);
    Sound::Play(*this, "ui/open");
    TweenScale(*content, 1, DURATION_OPEN).SetEase(Ease::OutBack);
    TweenAlpha(*content, 1, DURATION_OPEN);
    TweenWorldMoveBetween(*content, PlaceOf(*pivot), PointOf(*content->Parent(), {0, 0}), DURATION_OPEN)
        .SetEase(Ease::OutCubic);
    // Only an opening that finds firstStart still false sets firstDelay. Fill uses it up, so just
    // that opening's count waits another half second.
    if (!std::exchange(firstStart, true)) firstDelay = true;
    SetMainBtns(false);
    SetLeftPanelBtns();
    Fill(true);
    co_await Seconds(DURATION_OPEN);
    // The table is hidden only once the opening tweens have had their time; hidden earlier, it
    // would vanish while the dialog is still growing over it.
    tableUnderneath.Hide();
    // The back key waits until the dialog has settled.
    co_await Seconds(DURATION_OPEN);
    // After two waits of 0.25 s, presses are taken about half a second after the opening began.
    endFlag = false;
}

void StatisticsController::PressedBtnX() {
    if (endFlag) return;
    // Set before the routine starts, so that a second press during the closing does not restart
    // it.
    endFlag = true;
    RestartRoutine(&StatisticsController::EndCoroutine);
}

Routine StatisticsController::EndCoroutine() {
    // The table comes back a frame before the dialog starts to shrink and uncover it.
    tableUnderneath.Show();
    co_await EndOfFrame();
    Sound::Play(*this, "ui/close");
    Tweens::Kill(*content);
    TweenScale(*content, 0, DURATION_CLOSE).SetEase(Ease::InBack);
    TweenAlpha(*content, 0, DURATION_CLOSE);
    TweenWorldMoveBetween(*content, PlaceNow(*content), PlaceOf(*pivot), DURATION_CLOSE);
    co_await Seconds(DURATION_CLOSE);
    endFlag = false;
    // The game is told only after the closing tweens have had their time, and the owner is
    // switched off as the last step.
    game->CloseDialogStatistics();
    Owner().SetActive(false);
}

// Id 1 is the session and any other id is all time. InitBeforeShow is not called here, so the
// figures count on from those shown. The slow colour flag must be set before Fill, as
// ShowWheelValues reads and clears it there.
void StatisticsController::PressedBtnType(int id) {
    const StatsType type = ScopeOf(id == 1);
    if (endFlag || type == statsType) return;
    Sound::Play(*this, "ui/click");
    statsType = type;
    changeColorSlowly = true;
    SetMainBtns(true);
    Fill(true);
}

void StatisticsController::PressedBtnVariant(int id) {
    // The range is tested before the cast: the id becomes the variant, which indexes the four
    // buttons and contents of the left panel.
    if (endFlag || id < 0 || id > 3 || StatsVariant(id) == statsVariant) return;
    Sound::Play(*this, "ui/click");
    statsVariant = StatsVariant(id);
    changeColorSlowly = false;
    SetLeftPanelBtns();
    // The figures do not depend on the variant, so the wheel is recoloured without a new Fill and
    // the summary is not counted again.
    ShowWheelValues(true);
}

void StatisticsController::PressedWheel() {
    if (endFlag) return;
    Sound::Play(*this, "ui/toggle");
    showNumbersCount = !showNumbersCount;
    RestartRoutine(&StatisticsController::ChangeWheelNumbersText);
}

Routine StatisticsController::ChangeWheelNumbersText() {
    // The values dim, or go where the new mode has none, change, and come back.
    constexpr float FADE = 0.1f;
    // The wheel and the count are fixed before the wait. ShowWheelValues stops this routine, so
    // after a change of scope it does not wake up and write to the wheel it started with.
    const int w = Wheel();
    const int count = std::min({NumberCount(), int(wheelNumbersPercentage.size()), int(wheelNumbersCount.size())});
    for (int number = 0; number < count; ++number) {
        Object& text = wheelNumbers[w][number].value->Owner();
        const bool shown =
            !WheelValueText(wheelNumbersPercentage[number], wheelNumbersCount[number], showNumbersCount).empty();
        Tweens::Kill(text);
        TweenAlpha(text, shown ? 0.25f : 0, FADE);
    }
    co_await Seconds(FADE);
    for (int number = 0; number < count; ++number) {
        Label& value = *wheelNumbers[w][number].value;
        value.SetText(WheelValueText(wheelNumbersPercentage[number], wheelNumbersCount[number], showNumbersCount));
        // A value with no text in the new mode stays at the alpha 0 it faded to; the others return
        // from 0.25.
        if (!value.Text().empty()) TweenAlpha(value.Owner(), 1, FADE);
    }
}

void StatisticsController::SetMainBtns(bool animate) {
    const int selected = IsSession(statsType) ? 1 : 0;
    for (int i = 0; i < 2; ++i) btns[i]->SetAlpha(i == selected ? 1 : 0.5f);
    // A slide still running would carry the line away from the place set below, so it is killed
    // even when the line is to jump.
    Tweens::Kill(*btnsLine);
    animate ? void(TweenLocalMoveX(*btnsLine, btnsLinePos[selected], 0.5f).SetEase(Ease::OutCubic))
            : void(btnsLine->SetLocalX(btnsLinePos[selected]));
}

void StatisticsController::SetLeftPanelBtns() {
    for (int i = 0; i < 4; ++i) {
        const bool active = i == int(statsVariant);
        leftPanelBgActive[i]->SetActive(active);
        Tweens::Kill(*leftPanelBtns[i]);
        TweenScale(*leftPanelBtns[i], active ? 1 : LEFT_PANEL_SCALE_INACTIVE, 0.1f);
        leftPanelContent[i]->SetActive(active);
    }
    // The outlines follow the lists of the last Fill. When the dialog opens, the Fill right after
    // this call selects new lists and sets the outlines again.
    for (std::size_t id = 0; id < m_lists.hot.size() && id < hotNumbers.size(); ++id)
        hotNumbers[id].outline->SetActive(statsVariant == StatsVariant::VariantHotVsCold &&
                                          Bets::GetNumberColor(m_lists.hot[id]) == Bets::NumberColor::Black);
}

void StatisticsController::Fill(bool animate) {
    // 1. The scope's figures from the record, and the wheel they belong to.
    const ScopeData scope = ScopeData::Read(Record(), statsType);
    wheels[0]->SetActive(Wheel() == 0);
    wheels[1]->SetActive(Wheel() == 1);
    // These become the targets of the count, and ShowWheelValues and ShowCountedValues both read
    // them, so they are stored before either runs.
    wheelNumbersCount = scope.hits;
    wheelNumbersPercentage = WheelNumbersPercentage(scope.hits);
    // 2. The last numbers, the hot and cold ones and the wheel's bars.
    SetLastNumbers(scope);
    // Must run before ShowWheelValues, because WheelNumberColor takes hot and cold from the lists
    // selected here.
    SetHotAndColdNumbers(scope);
    ShowWheelValues(animate);

    // 3. The three pairs of the left panel: their bars grow over the count, their texts count with it.
    std::array<float, 6> pairs = LeftPanelPercentage(scope.hits);
    const std::array<float, 6> widths = LeftPanelBarWidth(pairs);
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        Tweens::Kill(*pairBars[i]);
        // The width runs as long as the whole count, so bar and text move together; without
        // animation 0.01 s is as good as at once.
        TweenWidth(*pairBars[i], widths[i], animate ? DURATION_ANIMATION_STEP * COUNT_STEPS : 0.01f);
        if (!animate) pairTexts[i]->SetText(PairText(pairs[i]));
    }
    m_targetPairs = pairs;
    // Until the count starts, the values stand where they were.
    if (animate) {
        // ShowWheelValues has just written the final texts. Step 0 stores the values shown so far
        // as the start and writes the texts of that start back, which also stand during the first
        // delay.
        ShowCountedValues(0);
    } else {
        m_shownPairs = pairs, m_shownShares = wheelNumbersPercentage, m_shownHits = wheelNumbersCount;
    }
    // 4. The summary counts from what is shown to the scope's figures.
    const Summary target = Summarize(scope);
    // The old count is stopped first, or two would write the same labels. m_shown holds the step
    // it reached: stopped after step 4, it leaves steps[3], and the new count goes on from there
    // without a jump.
    StopRoutine(&StatisticsController::CountUp);
    StartRoutine(&StatisticsController::CountUp, m_shown, target, std::exchange(firstDelay, false));
    // Cleared only after SetLastNumbers has read it, so the short delay of the last numbers
    // applies to the first Fill of an opening.
    firstShowNumbers = false;
}

Routine StatisticsController::CountUp(Summary from, Summary to, bool delay) {
    if (delay) co_await Seconds(0.5f);
    const std::array<Summary, COUNT_STEPS> steps = CountSteps(from, to);
    const bool decimals = WinRateCountsWithDecimals(from.winRate, to.winRate);
    for (int step = 1; step <= COUNT_STEPS; ++step) {
        // Stored at each step, not just at the end, so that a Fill in the middle of a count can
        // start from what is on the screen. Step 1 takes steps[0] and step 10 takes steps[9].
        m_shown = steps[std::size_t(step - 1)];
        const bool last = step == COUNT_STEPS;
        ShowSummary(m_shown);
        ShowCountedValues(step);
        // A rate that does not change is left as it stands; the last step shows it in its shortest form.
        if (last)
            winRateText->SetText(ShortDecimalText(m_shown.winRate));
        else if (to.winRate != from.winRate)
            winRateText->SetText(WinRateCountText(m_shown.winRate, decimals));
        co_await Seconds(DURATION_ANIMATION_STEP);
    }
}

// Steps 0 and 1 store the start values and steps 2 to 10 reuse them, so each step is worked out
// from a fixed start and not from the step before. A count must therefore begin with step 0 or 1.
void StatisticsController::ShowCountedValues(int step) {
    // The pair panels and the wheel's values count with the totals; each starts from what it showed.
    if (step <= 1) m_countFromPairs = m_shownPairs, m_countFromShares = m_shownShares, m_countFromHits = m_shownHits;
    for (std::size_t i = 0; i < m_shownPairs.size(); ++i) {
        m_shownPairs[i] = ShareAtStep(m_countFromPairs[i], m_targetPairs[i], step);
        pairTexts[i]->SetText(PairText(m_shownPairs[i]));
    }
    const int w = Wheel();
    // The shortest of the arrays sets the limit, so no index below runs past a start or a target.
    const std::size_t count = std::min({std::size_t(NumberCount()), wheelNumbersPercentage.size(),
                                        wheelNumbersCount.size(), m_countFromShares.size(), m_countFromHits.size()});
    m_shownShares.resize(count), m_shownHits.resize(count);
    for (std::size_t n = 0; n < count; ++n) {
        m_shownShares[n] = ShareAtStep(m_countFromShares[n], wheelNumbersPercentage[n], step);
        m_shownHits[n] = HitsAtStep(m_countFromHits[n], wheelNumbersCount[n], step);
        // Shares and hits are both counted whichever is shown, and the mode is read at each step,
        // so a press on the wheel during the count shows the right kind from the next step.
        wheelNumbers[w][n].value->SetText(WheelValueText(m_shownShares[n], m_shownHits[n], showNumbersCount));
    }
}

// The win rate is left out, because CountUp writes it with a format that depends on the step.
void StatisticsController::ShowSummary(const Summary& summary) {
    earnedText->SetText(EarnedText(summary.earned));
    lostText->SetText(LostText(summary.lost));
    balanceText->SetText(BalanceText(summary.balance));
    totalSpinsText->SetText(FormatRoulette::GetFormattedMoney(summary.totalSpins));
    highestWinText->SetText(FormatRoulette::GetFormattedMoney(summary.highestWin));
    highestTotalText->SetText(FormatRoulette::GetFormattedMoney(summary.highestTotal));
}

// Zeros are tested first and take colour 2 in the first three variants, as they belong to neither
// side. In hot against cold they get no special case and can be either. For example, 17 is black,
// odd and low, so it takes colour 1, 4 or 5 by variant.
Color StatisticsController::WheelNumberColor(int number) const {
    const bool zero = number == 0 || number == Bets::DOUBLE_ZERO;
    switch (statsVariant) {
    case StatsVariant::VariantRedVsBlack:
        return wheelNumberBgColor[zero ? 2 : Bets::GetNumberColor(number) == Bets::NumberColor::Red ? 0 : 1];
    case StatsVariant::VariantEvenVsOdd:
        return wheelNumberBgColor[zero ? 2 : GetNumberEvenOrOdd(number) == NumberEvenOrOdd::Even ? 3 : 4];
    case StatsVariant::Variant1To18Vs19To36:
        return wheelNumberBgColor[zero ? 2 : GetNumberLowOrHigh(number) == NumberLowOrHigh::Low ? 5 : 6];
    case StatsVariant::VariantHotVsCold:
        switch (GetNumberHotOrCold(m_lists, number)) {
        case NumberHotOrCold::Hot: return wheelNumberBgColor[7];
        case NumberHotOrCold::Cold: return wheelNumberBgColor[8];
        default: return wheelNumberBgColor[9];
        }
    }
    return wheelNumberBgColor[1];
}

// Needs the shares, the hits and the hot and cold lists of the scope in place. Without recolor the
// colours and alphas are set at once, but the bars still tween.
void StatisticsController::ShowWheelValues(bool recolor) {
    // 1. The bars' widths from the shares, and the speed of this change of colour, which a change of scope slows once.
    StopRoutine(&StatisticsController::ChangeWheelNumbersText);
    const float colorSeconds = changeColorSlowly ? DURATION_COLOR_SLOW : DURATION_COLOR_FAST;
    changeColorSlowly = false;
    std::vector<float> shares = wheelNumbersPercentage;
    // The widths are worked out from a copy, so wheelNumbersPercentage stays untouched as the
    // target of the count.
    const std::vector<float> widths = WheelNumbersBarWidth(shares);
    const int w = Wheel();
    for (int number = 0; number < NumberCount() && number < int(widths.size()); ++number) {
        // 2. Each number's bar grows or shrinks over the whole count, and its value is written at once.
        WheelNumber& item = wheelNumbers[w][number];
        Tweens::Kill(*item.bar);
        TweenWidth(*item.bar, widths[number] * WHEEL_BAR_SCALE, DURATION_ANIMATION_STEP * COUNT_STEPS);
        const std::string text = WheelValueText(shares[number], wheelNumbersCount[number], showNumbersCount);
        item.value->SetText(text);
        // 3. A value comes in over a quarter of the count and one with nothing to show goes; the mark of an empty
        // bar fades with the bars.
        Object& value = item.value->Owner();
        Object& empty = *item.empty;
        Tweens::Kill(value), Tweens::Kill(empty);
        const float seconds = DURATION_ANIMATION_STEP * COUNT_STEPS;
        if (!recolor) {
            value.SetAlpha(1);
            empty.SetActive(widths[number] <= 0).SetAlpha(1);
        } else {
            TweenAlpha(value, text.empty() ? 0 : 1, seconds / 4);
            if (widths[number] <= 0) {
                // Only a mark that was off starts from alpha 0; one caught in mid-fade goes on
                // from its present alpha and does not flicker.
                if (!empty.IsActiveSelf()) empty.SetActive(true).SetAlpha(0);
                TweenAlpha(empty, 1, seconds);
            } else if (empty.IsActiveSelf()) {
                // The mark is switched off when its fade ends; doing it here would cut the fade
                // short.
                TweenAlpha(empty, 0, seconds).OnComplete(empty, [&empty] { empty.SetActive(false); });
            } else {
                empty.SetAlpha(0);
            }
        }
        // 4. The number and its bar take the colour that the scope gives it.
        const Color color = WheelNumberColor(number);
        for (Image* image : {wheelNumbersImage[w][number].Get(), item.barImage.Get()}) {
            Tweens::Kill(*image);
            recolor ? void(TweenColor(*image, color, colorSeconds)) : void(image->SetColor(color));
        }
    }
}

void StatisticsController::ShowBadge(Badge& badge, int number, bool outline, float delay) {
    badge.bg->SetSprite(BadgeSprite(number));
    badge.outline->SetActive(outline);
    badge.value->SetText(Bets::NumberText(number));
    Object& root = *badge.root;
    // A badge may still be fading out from an earlier fill, and the end of that fade would switch
    // it off under its new number.
    Tweens::Kill(root);
    // A badge already on keeps its alpha, so a new number replaces the old one without a blink.
    if (!root.IsActiveSelf()) root.SetAlpha(0).SetActive(true);
    TweenAlpha(root, 1, DURATION_NUMBER_SHOW).SetDelay(delay);
}

void StatisticsController::SetHotAndColdNumbers(const ScopeData& scope) {
    // 1. The lists, and a badge for each number in them; the badges left over fade.
    m_lists = SelectHotAndCold(scope.hits, scope.order);
    const auto hide = [](Object& item) {
        Tweens::Kill(item);
        TweenAlpha(item, 0, DURATION_NUMBER_HIDE).OnComplete(item, [&item] { item.SetActive(false); });
    };
    for (std::size_t id = 0; id < hotNumbers.size(); ++id) {
        if (id < m_lists.hot.size()) {
            // The same test as in SetLeftPanelBtns, which redoes the outlines when the variant
            // changes without a Fill. The two must stay alike, or the outline would depend on
            // which ran last.
            const bool outline = statsVariant == StatsVariant::VariantHotVsCold &&
                                 Bets::GetNumberColor(m_lists.hot[id]) == Bets::NumberColor::Black;
            ShowBadge(hotNumbers[id], m_lists.hot[id], outline, 0);
        } else {
            hide(*hotNumbers[id].root);
        }
    }
    for (std::size_t id = 0; id < coldNumbers.size(); ++id) {
        if (id < m_lists.cold.size())
            ShowBadge(coldNumbers[id], m_lists.cold[id], false, 0);
        else
            hide(*coldNumbers[id].root);
    }
    // 2. An empty list says so in place of its badges.
    const auto show = [](Object& info, bool shown) {
        Tweens::Kill(info);
        if (shown && !info.IsActiveSelf()) info.SetAlpha(0).SetActive(true);
        // The text goes at once, without a fade, as the badges come in where it stood.
        if (!shown) info.SetActive(false);
        if (shown) TweenAlpha(info, 1, DURATION_NUMBER_SHOW);
    };
    show(*hotNumbersInfo, m_lists.hot.empty());
    show(*coldNumbersInfo, m_lists.cold.empty());
}

void StatisticsController::SetLastNumbers(const ScopeData& scope) {
    for (std::size_t id = 0; id < lastNumbers.size(); ++id) {
        Badge& badge = lastNumbers[id];
        if (id < scope.lastNumbers.size()) {
            const int number = scope.lastNumbers[id];
            // Black numbers are outlined here in every variant, unlike the hot ones.
            ShowBadge(badge, number, Bets::GetNumberColor(number) == Bets::NumberColor::Black,
                      firstShowNumbers ? 0.05f : 0);
        } else {
            Tweens::Kill(*badge.root);
            // Spare badges go at once: with three numbers in the scope, badges 0 to 2 show them
            // and the rest are switched off.
            badge.root->SetActive(false);
        }
    }
}

} // namespace Quorvel::Casino::RouletteStrategies
