#pragma once

#include "engine/base/color.h"
#include "roulette/statistics_dialog.h"
#include "roulette_strategies/rules/statistics_figures.h"
#include "roulette_strategies/scene/covered_table.h"

#include <array>

namespace Quorvel {
class Image;
class Label;
} // namespace Quorvel
namespace Quorvel::Casino {
namespace Roulette {
class RouletteController;
} // namespace Roulette
} // namespace Quorvel::Casino

namespace Quorvel::Casino::RouletteStrategies {

/// The statistics dialog: the player's totals and the wheel's behaviour, for all time or this session, on the
/// wheel of the table in play. Each change of scope or panel counts the figures up to their new values.
class StatisticsController : public Roulette::StatisticsDialog {
public:
    static constexpr float DURATION_ANIMATION_STEP = 0.05f;
    static constexpr float DURATION_NUMBER_SHOW = 0.25f;
    static constexpr float DURATION_NUMBER_HIDE = 0.15f;
    static constexpr float LEFT_PANEL_SCALE_INACTIVE = 0.95f;
    /// How much of a bar's length the ring has room for.
    static constexpr float WHEEL_BAR_SCALE = 0.3f;

    struct Badge {
        Ref<Object> root;
        Ref<Image> bg;
        Ref<Object> outline;
        Ref<Label> value;
    };
    struct WheelNumber {
        Ref<Object> bar;
        Ref<Image> barImage;
        Ref<Label> value;
        Ref<Object> empty;
    };

    WIRED(Roulette::RouletteController, game);
    WIRED(Object, content);
    WIRED(Object, pivot);
    /// The table's parts that the open dialog covers whole.
    CoveredTable tableUnderneath;
    /// What a wide screen brings closer together: the panels and the wheel, under the title's ribbon.
    WIRED(Object, contentStatistics);
    WIRED(Object, labelBg);
    WIRED(Object, panelLeft);
    WIRED(Object, panelMain);
    std::array<Ref<Object>, 2> btns;
    WIRED(Object, btnsLine);
    std::array<float, 2> btnsLinePos{};
    std::array<Ref<Object>, 4> leftPanelBtns;
    std::array<Ref<Object>, 4> leftPanelBgActive;
    /// The pair panels and the hot-and-cold panel, by `StatsVariant`.
    std::array<Ref<Object>, 4> leftPanelContent;
    WIRED(Label, earnedText);
    WIRED(Label, lostText);
    WIRED(Label, balanceText);
    WIRED(Label, winRateText);
    WIRED(Label, totalSpinsText);
    WIRED(Label, highestWinText);
    WIRED(Label, highestTotalText);
    std::array<Ref<Object>, 2> wheels;
    std::array<std::array<WheelNumber, RouletteStrategies::TOTAL_NUMBERS_US>, 2> wheelNumbers;
    std::array<std::array<Ref<Image>, RouletteStrategies::TOTAL_NUMBERS_US>, 2> wheelNumbersImage;
    /// By `PercentageVariant`.
    std::array<Ref<Object>, 6> pairBars;
    std::array<Ref<Label>, 6> pairTexts;
    std::array<Badge, RouletteStrategies::TOTAL_HOT_AND_COLD_NUMBERS> hotNumbers;
    std::array<Badge, RouletteStrategies::TOTAL_HOT_AND_COLD_NUMBERS> coldNumbers;
    WIRED(Object, hotNumbersInfo);
    WIRED(Object, coldNumbersInfo);
    std::vector<Badge> lastNumbers;
    /// The colours of the wheel's numbers under each panel: red, black, green, even, odd, low, high, hot, cold,
    /// neutral.
    std::array<Color, 10> wheelNumberBgColor{};

    void OpenStatistics() override;
    void PressedBtnX() override;
    void PressedBtnType(int id);
    void PressedBtnVariant(int id);
    void PressedWheel();

    StatsType Type() const { return statsType; }
    bool ShowsCounts() const { return showNumbersCount; }
    /// How long the wheel's numbers take to change colour: a whole count-up after a change of scope, half of one
    /// after a change of panel.
    static constexpr float DURATION_COLOR_SLOW = DURATION_ANIMATION_STEP * 10;
    static constexpr float DURATION_COLOR_FAST = DURATION_COLOR_SLOW / 2;

private:
    void Awake() override;
    /// The dialog's fit for the screen's shape.
    void FitScreen();
    float m_leftX = 0, m_mainX = 0; // At 16:9.
    void InitBeforeShow();
    void Fill(bool animate);
    void SetMainBtns(bool animate);
    void SetLeftPanelBtns();
    void SetHotAndColdNumbers(const ScopeData& scope);
    void SetLastNumbers(const ScopeData& scope);
    void ShowBadge(Badge& badge, int number, bool outline, float delay);
    void ShowWheelValues(bool recolor);
    Color WheelNumberColor(int number) const;
    StatsType ScopeOf(bool session) const;
    int Wheel() const { return RouletteStrategies::IsAmerican(statsType) ? 1 : 0; }
    int NumberCount() const;

    Routine OpenStatisticsCoroutine();
    Routine EndCoroutine();
    Routine ChangeWheelNumbersText();
    Routine CountUp(Summary from, Summary to, bool delay);
    void ShowSummary(const Summary& summary);
    void ShowCountedValues(int step);

    StatsType statsType = StatsType::TypeAllTimeEU;
    StatsVariant statsVariant = StatsVariant::VariantRedVsBlack;
    bool firstStart = false;
    bool firstDelay = false;
    bool firstShowNumbers = false;
    bool showNumbersCount = false;
    bool changeColorSlowly = false;
    bool endFlag = false;
    Summary m_shown;
    /// What the pair panels and the wheel show now, and what they count to.
    std::array<float, 6> m_shownPairs{}, m_targetPairs{};
    std::vector<float> m_shownShares;
    std::vector<std::int64_t> m_shownHits;
    std::array<float, 6> m_countFromPairs{};
    std::vector<float> m_countFromShares;
    std::vector<std::int64_t> m_countFromHits;
    std::vector<float> wheelNumbersPercentage;
    std::vector<std::int64_t> wheelNumbersCount;
    HotAndCold m_lists;
};

} // namespace Quorvel::Casino::RouletteStrategies
