#include "roulette_strategies/statistics/statistics_controller.h"

#include "core/audio/sound.h"
#include "core/records/roulette_player_data.h"
#include "engine/scene/screen.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "roulette/format_roulette.h"
#include "roulette/player_controller_roulette.h"
#include "roulette/records.h"
#include "roulette/roulette_controller.h"
#include "roulette/rules/bets.h"
#include "roulette_strategies/rules/wide_screen.h"

#include <cmath>

namespace Quorvel::Casino {

using namespace RouletteStrategies;
using Roulette::Record;

namespace {

constexpr float DURATION_OPEN = 0.25f;
constexpr float DURATION_CLOSE = 0.15f;
constexpr int COUNT_STEPS = 10;

std::string BadgeSprite(int number) {
    switch (Bets::GetNumberColor(number)) {
    case Bets::NumberColor::Red: return "roulette/number_red";
    case Bets::NumberColor::Green: return "roulette/number_green";
    default: return "roulette/number_black";
    }
}

std::int64_t Between(std::int64_t from, std::int64_t to, int step) {
    return step >= COUNT_STEPS ? to : from + (to - from) / COUNT_STEPS * step;
}

} // namespace

void StatisticsController::Awake() {
    const WideScreen::StatisticsFit fit = WideScreen::Statistics(Screen::Aspect());
    contentStatistics->SetScale(fit.contentScale);
    labelBg->SetScale({labelBg->Scale().x, fit.labelHeightScale});
    panelLeft->SetLocalX(panelLeft->LocalPosition().x - fit.shift);
    panelMain->SetLocalX(panelMain->LocalPosition().x + fit.shift);
}

int StatisticsController::NumberCount() const {
    return IsAmerican(statsType) ? TOTAL_NUMBERS_US : TOTAL_NUMBERS_EU;
}

StatsType StatisticsController::ScopeOf(bool session) const {
    const bool american = Record().americanRoulette;
    if (session) return american ? StatsType::TypeSessionUS : StatsType::TypeSessionEU;
    return american ? StatsType::TypeAllTimeUS : StatsType::TypeAllTimeEU;
}

void StatisticsController::OpenStatistics() {
    endFlag = true;
    statsType = ScopeOf(IsSession(statsType));
    InitBeforeShow();
    PlayerControllerRoulette::AddHighestTotalToStatistics(Roulette::Total());
    PlayerControllerRoulette::SaveData();
    RestartRoutine(&StatisticsController::OpenStatisticsCoroutine);
}

void StatisticsController::InitBeforeShow() {
    for (int w = 0; w < 2; ++w) {
        wheels[w]->SetActive(w == Wheel());
        for (WheelNumber& number : wheelNumbers[w]) {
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
    for (Badge& badge : lastNumbers) badge.root->SetActive(false);
    firstShowNumbers = true;
    btnsLine->SetLocalX(btnsLinePos[IsSession(statsType) ? 1 : 0]);
    m_shown = {};
    ShowSummary(m_shown, false);
}

Routine StatisticsController::OpenStatisticsCoroutine() {
    content->SetActive(true);
    Tweens::Kill(*content);
    content->SetWorldPosition(pivot->WorldPosition()).SetScale(0).SetAlpha(0);
    Sound::Play(*this, "ui/open");
    TweenScale(*content, 1, DURATION_OPEN).SetEase(Ease::OutBack);
    TweenAlpha(*content, 1, DURATION_OPEN);
    TweenLocalMove(*content, {0, 0}, DURATION_OPEN).SetEase(Ease::OutCubic);
    if (!std::exchange(firstStart, true)) firstDelay = true;
    SetMainBtns(false);
    SetLeftPanelBtns();
    Fill(true);
    co_await Seconds(DURATION_OPEN);
    tableUnderneath.Hide();
    // The back key waits until the dialog has settled.
    co_await Seconds(DURATION_OPEN);
    endFlag = false;
}

void StatisticsController::PressedBtnX() {
    if (endFlag) return;
    endFlag = true;
    RestartRoutine(&StatisticsController::EndCoroutine);
}

Routine StatisticsController::EndCoroutine() {
    tableUnderneath.Show();
    co_await EndOfFrame();
    Sound::Play(*this, "ui/close");
    Tweens::Kill(*content);
    TweenScale(*content, 0, DURATION_CLOSE).SetEase(Ease::InBack);
    TweenAlpha(*content, 0, DURATION_CLOSE);
    TweenWorldMove(*content, pivot->WorldPosition(), DURATION_CLOSE);
    co_await Seconds(DURATION_CLOSE);
    endFlag = false;
    game->CloseDialogStatistics();
    Owner().SetActive(false);
}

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
    if (endFlag || id < 0 || id > 3 || StatsVariant(id) == statsVariant) return;
    Sound::Play(*this, "ui/click");
    statsVariant = StatsVariant(id);
    changeColorSlowly = false;
    SetLeftPanelBtns();
    ShowWheelValues(true);
}

void StatisticsController::PressedWheel() {
    if (endFlag) return;
    Sound::Play(*this, "ui/toggle");
    showNumbersCount = !showNumbersCount;
    ShowWheelValues(false);
}

void StatisticsController::SetMainBtns(bool animate) {
    const int selected = IsSession(statsType) ? 1 : 0;
    for (int i = 0; i < 2; ++i) btns[i]->SetAlpha(i == selected ? 1 : 0.6f);
    Tweens::Kill(*btnsLine);
    animate ? void(TweenLocalMoveX(*btnsLine, btnsLinePos[selected], 0.2f).SetEase(Ease::OutCubic))
            : void(btnsLine->SetLocalX(btnsLinePos[selected]));
}

void StatisticsController::SetLeftPanelBtns() {
    for (int i = 0; i < 4; ++i) {
        const bool active = i == int(statsVariant);
        leftPanelBgActive[i]->SetActive(active);
        Tweens::Kill(*leftPanelBtns[i]);
        TweenScale(*leftPanelBtns[i], active ? 1 : LEFT_PANEL_SCALE_INACTIVE, 0.15f);
        leftPanelContent[i]->SetActive(active);
    }
    for (std::size_t id = 0; id < m_lists.hot.size() && id < hotNumbers.size(); ++id)
        hotNumbers[id].outline->SetActive(statsVariant == StatsVariant::VariantHotVsCold &&
                                          Bets::GetNumberColor(m_lists.hot[id]) == Bets::NumberColor::Black);
}

void StatisticsController::Fill(bool animate) {
    const ScopeData scope = ScopeData::Read(Record(), statsType);
    wheels[0]->SetActive(Wheel() == 0);
    wheels[1]->SetActive(Wheel() == 1);
    wheelNumbersCount = scope.hits;
    wheelNumbersPercentage = WheelNumbersPercentage(scope.hits);
    SetLastNumbers(scope);
    SetHotAndColdNumbers(scope);
    ShowWheelValues(animate);

    std::array<float, 6> pairs = LeftPanelPercentage(scope.hits);
    const std::array<float, 6> widths = LeftPanelBarWidth(pairs);
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        Tweens::Kill(*pairBars[i]);
        TweenWidth(*pairBars[i], widths[i], animate ? DURATION_ANIMATION_STEP * COUNT_STEPS : 0.01f);
        pairTexts[i]->SetText(PairText(pairs[i]));
    }
    const Summary target = Summarize(scope);
    StopRoutine(&StatisticsController::CountUp);
    StartRoutine(&StatisticsController::CountUp, m_shown, target, std::exchange(firstDelay, false));
    firstShowNumbers = false;
}

Routine StatisticsController::CountUp(Summary from, Summary to, bool delay) {
    if (delay) co_await Seconds(0.5f);
    for (int step = 1; step <= COUNT_STEPS; ++step) {
        Summary shown;
        shown.earned = Between(from.earned, to.earned, step);
        shown.lost = Between(from.lost, to.lost, step);
        shown.balance = Between(from.balance, to.balance, step);
        shown.totalSpins = Between(from.totalSpins, to.totalSpins, step);
        shown.highestWin = Between(from.highestWin, to.highestWin, step);
        shown.highestTotal = Between(from.highestTotal, to.highestTotal, step);
        shown.winRate =
            step >= COUNT_STEPS ? to.winRate : from.winRate + (to.winRate - from.winRate) * float(step) / COUNT_STEPS;
        m_shown = shown;
        ShowSummary(shown, step < COUNT_STEPS);
        co_await Seconds(DURATION_ANIMATION_STEP);
    }
}

void StatisticsController::ShowSummary(const Summary& summary, bool counting) {
    earnedText->SetText(EarnedText(summary.earned));
    lostText->SetText(LostText(summary.lost));
    balanceText->SetText(BalanceText(summary.balance));
    winRateText->SetText(counting ? std::to_string(int(summary.winRate)) : ShortDecimalText(summary.winRate));
    totalSpinsText->SetText(FormatRoulette::GetFormattedMoney(summary.totalSpins));
    highestWinText->SetText(FormatRoulette::GetFormattedMoney(summary.highestWin));
    highestTotalText->SetText(FormatRoulette::GetFormattedMoney(summary.highestTotal));
}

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

void StatisticsController::ShowWheelValues(bool recolor) {
    const float colorSeconds = changeColorSlowly ? DURATION_COLOR_SLOW : DURATION_COLOR_FAST;
    changeColorSlowly = false;
    std::vector<float> shares = wheelNumbersPercentage;
    const std::vector<float> widths = WheelNumbersBarWidth(shares);
    const int w = Wheel();
    for (int number = 0; number < NumberCount() && number < int(widths.size()); ++number) {
        WheelNumber& item = wheelNumbers[w][number];
        Tweens::Kill(*item.bar);
        TweenWidth(*item.bar, widths[number] * WHEEL_BAR_SCALE, DURATION_ANIMATION_STEP * COUNT_STEPS);
        item.value->SetText(WheelValueText(shares[number], wheelNumbersCount[number], showNumbersCount));
        item.empty->SetActive(widths[number] <= 0);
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
    Tweens::Kill(root);
    if (!root.IsActiveSelf()) root.SetAlpha(0).SetActive(true);
    TweenAlpha(root, 1, DURATION_NUMBER_SHOW).SetDelay(delay);
}

void StatisticsController::SetHotAndColdNumbers(const ScopeData& scope) {
    m_lists = SelectHotAndCold(scope.hits, scope.order);
    const auto hide = [](Object& item) {
        Tweens::Kill(item);
        TweenAlpha(item, 0, DURATION_NUMBER_HIDE).OnComplete(item, [&item] { item.SetActive(false); });
    };
    for (std::size_t id = 0; id < hotNumbers.size(); ++id) {
        if (id < m_lists.hot.size()) {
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
    const auto show = [](Object& info, bool shown) {
        Tweens::Kill(info);
        if (shown && !info.IsActiveSelf()) info.SetAlpha(0).SetActive(true);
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
            ShowBadge(badge, number, Bets::GetNumberColor(number) == Bets::NumberColor::Black,
                      firstShowNumbers ? 0.05f : 0);
        } else {
            Tweens::Kill(*badge.root);
            badge.root->SetActive(false);
        }
    }
}

} // namespace Quorvel::Casino
