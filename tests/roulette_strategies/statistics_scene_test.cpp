#include "core/records/roulette_player_data.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kit/faced_button.h"
#include "roulette/controls/side_menus.h"
#include "roulette/roulette_fixture.h"
#include "roulette_strategies/run/strategies_controller.h"
#include "roulette_strategies/statistics/btn_statistics_script.h"
#include "roulette_strategies/statistics/statistics_controller.h"

#include <gtest/gtest.h>

namespace Quorvel::Casino {
namespace {

using namespace RouletteStrategies;

class StatisticsSceneTest : public RouletteTest {
protected:
    RouletteStrategies::StatisticsController& Statistics() const {
        return *m_scene->Top().FindInChildren<RouletteStrategies::StatisticsController>();
    }
    Color Disc(int number) const { return Statistics().wheelNumbersImage[0][number]->GetColor(); }
    Color PanelColor(int id) const { return Statistics().wheelNumberBgColor[id]; }
};

TEST_F(StatisticsSceneTest, NumbersChangeColourOverHalfACountUpForAPanelAndAWholeOneForAScope) {
    The::RouletteData().statsNumbersAllTimeEU[2] = 5;
    The::RouletteData().statsNumbersOrderAllTimeEU[2] = 0;
    Open();
    Tap(*m_game->sideMenus->btnStatistics);
    Run(1.5f);
    RouletteStrategies::StatisticsController& statistics = Statistics();
    EXPECT_EQ(Disc(2), PanelColor(1)); // black
    EXPECT_EQ(Statistics().wheelNumbersImage[0][20]->GetColor(), PanelColor(1));

    // A panel: half of the count-up, 0.25 s.
    statistics.PressedBtnVariant(1);
    Run(0.1f);
    EXPECT_NE(Disc(2), PanelColor(1));
    EXPECT_NE(Disc(2), PanelColor(3));
    Run(0.2f);
    EXPECT_EQ(Disc(2), PanelColor(3)); // even

    // Hot and cold: 2 is the one hot number of all time, and cold in a session with no spins.
    statistics.PressedBtnVariant(3);
    Run(0.5f);
    EXPECT_EQ(Disc(2), PanelColor(7));
    statistics.PressedBtnType(1);
    Run(0.3f);
    EXPECT_NE(Disc(2), PanelColor(8));
    Run(0.3f);
    EXPECT_EQ(Disc(2), PanelColor(8));
    // The next change of panel is quick again.
    statistics.PressedBtnVariant(0);
    Run(0.3f);
    EXPECT_EQ(Disc(2), PanelColor(1));
}

TEST_F(StatisticsSceneTest, TheOpenDialogLeavesTheTableUndrawnAndTheBackKeyWaitsForItToSettle) {
    Open();
    Tap(*m_game->sideMenus->btnStatistics);
    Run(0.35f);
    RouletteStrategies::StatisticsController& statistics = Statistics();
    ASSERT_FALSE(statistics.tableUnderneath.Parts().empty());
    for (const Ref<Object>& part : statistics.tableUnderneath.Parts())
        EXPECT_FLOAT_EQ(part->Alpha(), 0) << part->Name();
    statistics.PressedBtnX();
    Run(0.5f);
    EXPECT_TRUE(statistics.Owner().IsActiveSelf()) << "closed while it opened";
    statistics.PressedBtnX();
    Run(0.5f);
    EXPECT_FALSE(statistics.Owner().IsActiveSelf());
    for (const Ref<Object>& part : statistics.tableUnderneath.Parts())
        EXPECT_FLOAT_EQ(part->Alpha(), 1) << part->Name();
}

// The end of a run opens the strategies menu whatever else is open; the table must come back when both have closed,
// whichever closes first.
TEST_F(StatisticsSceneTest, TheTableComesBackWhenTheMenuOpenedOverTheDialogAndBothHaveClosed) {
    for (const bool statisticsFirst : {true, false}) {
        SCOPED_TRACE(statisticsFirst ? "the dialog closes first" : "the menu closes first");
        Open();
        Tap(*m_game->sideMenus->btnStatistics);
        Run(0.35f);
        RouletteStrategies::StatisticsController& statistics = Statistics();
        RouletteStrategies::StrategiesController& strategies =
            *m_scene->Top().FindInChildren<RouletteStrategies::StrategiesController>();
        strategies.Owner().SetActive(true);
        strategies.OpenStrategiesMenu();
        Run(1.5f);
        ASSERT_FALSE(statistics.tableUnderneath.Parts().empty());
        const auto closeStatistics = [&] {
            statistics.PressedBtnX();
            Run(0.6f);
            EXPECT_FALSE(statistics.Owner().IsActiveSelf());
        };
        const auto closeStrategies = [&] {
            strategies.PressedBtnX();
            Run(0.6f);
            EXPECT_FALSE(strategies.IsMenuShown());
        };
        statisticsFirst ? closeStatistics() : closeStrategies();
        for (const Ref<Object>& part : statistics.tableUnderneath.Parts())
            EXPECT_FLOAT_EQ(part->Alpha(), 0) << part->Name() << " shows while a panel still covers it";
        statisticsFirst ? closeStrategies() : closeStatistics();
        for (const Ref<Object>& part : statistics.tableUnderneath.Parts())
            EXPECT_FLOAT_EQ(part->Alpha(), 1) << part->Name();
    }
}

TEST_F(StatisticsSceneTest, ATapOnTheWheelDimsItsValuesAndBringsThemBackInTheOtherMode) {
    The::RouletteData().statsNumbersAllTimeEU[2] = 5;
    The::RouletteData().statsNumbersOrderAllTimeEU[2] = 0;
    Open();
    Tap(*m_game->sideMenus->btnStatistics);
    RouletteStrategies::StatisticsController& statistics = Statistics();
    Label& two = *statistics.wheelNumbers[0][2].value;
    // The values count up with the totals, half a second after the first opening.
    Run(0.62f);
    EXPECT_NE(two.Text(), "");
    EXPECT_NE(two.Text(), "100%");
    EXPECT_NE(statistics.pairTexts[1]->Text(), "100.0%"); // black
    Run(0.9f);
    ASSERT_EQ(two.Text(), "100%");
    EXPECT_EQ(statistics.pairTexts[1]->Text(), "100.0%");
    // The bar of a number that came up loses its empty mark; one that never did keeps it.
    EXPECT_FALSE(statistics.wheelNumbers[0][2].empty->IsActiveSelf());
    EXPECT_TRUE(statistics.wheelNumbers[0][20].empty->IsActiveSelf());
    EXPECT_FLOAT_EQ(statistics.wheelNumbers[0][20].empty->Alpha(), 1);
    statistics.PressedWheel();
    Run(0.08f);
    EXPECT_EQ(two.Text(), "100%");
    EXPECT_LT(two.Owner().Alpha(), 0.6f);
    EXPECT_GT(two.Owner().Alpha(), 0.2f);
    Run(0.3f);
    EXPECT_EQ(two.Text(), "5x");
    EXPECT_FLOAT_EQ(two.Owner().Alpha(), 1);
    // A change of scope shows every value whole again, also one that the wheel's mode had hidden.
    statistics.PressedBtnType(1);
    Run(1);
    statistics.PressedBtnType(0);
    Run(1);
    EXPECT_EQ(two.Text(), "5x");
    EXPECT_FLOAT_EQ(two.Owner().Alpha(), 1);
}

TEST_F(StatisticsSceneTest, EachValueStandsAtItsBarsEndWhileTheBarGrowsAndOnceItHasGrown) {
    // Shares of 59% and 35%, and one hit in each of five more numbers, so that bars of many lengths are seen.
    The::RouletteData().statsNumbersAllTimeEU[2] = 50;
    The::RouletteData().statsNumbersAllTimeEU[4] = 30;
    for (const int number : {0, 9, 17, 26, 34}) The::RouletteData().statsNumbersAllTimeEU[number] = 1;
    Open();
    Tap(*m_game->sideMenus->btnStatistics);
    RouletteStrategies::StatisticsController& statistics = Statistics();
    const Object& face = *statistics.wheels[0]->Find<FacedButton>()->face;
    const auto check = [&](const char* moment) {
        SCOPED_TRACE(moment);
        int shown = 0;
        for (int number = 0; number < 37; ++number) {
            const auto& item = statistics.wheelNumbers[0][number];
            if (item.value->Text().empty()) continue;
            ++shown;
            const Rect bar = item.bar->LocalRect();
            const Vec2 end = face.ToLocal(item.bar->ToWorld({bar.max.x, bar.Center().y}));
            const Vec2 middle = face.ToLocal(item.value->Owner().ToWorld(item.value->Owner().LocalRect().Center()));
            // Past the end, along the spoke, by no more than half a figure and a little room.
            const float beyond = Length(middle - end);
            EXPECT_GT(beyond, 16) << number << " on its bar";
            EXPECT_LT(beyond, 44) << number << " away from its bar";
            EXPECT_GT(Length(middle), Length(end)) << number;
            EXPECT_NEAR(item.value->Owner().WorldRotation(), 0, 0.01f) << number;
        }
        EXPECT_EQ(shown, 7);
    };
    Run(0.75f); // halfway through the first count-up
    ASSERT_GT(statistics.wheelNumbers[0][2].bar->Size().x, 1);
    check("while the bars grow");
    Run(1);
    EXPECT_EQ(statistics.wheelNumbers[0][2].value->Text(), "59%");
    EXPECT_EQ(statistics.wheelNumbers[0][4].value->Text(), "35%");
    check("once they have grown");
}

TEST_F(StatisticsSceneTest, TheButtonLightsOnlyWhileItCanBePressed) {
    Open();
    Object& button = *m_game->sideMenus->btnStatistics;
    RouletteStrategies::BtnStatisticsScript& light = *button.Find<RouletteStrategies::BtnStatisticsScript>();
    EXPECT_FALSE(light.IsLit());
    EXPECT_FALSE(light.objIconActive->IsActiveSelf());
    light.SetActive();
    EXPECT_TRUE(light.IsLit());
    EXPECT_TRUE(light.objIconActive->IsActiveSelf());
    button.Find<Button>()->SetInteractable(false);
    light.SetInactive();
    EXPECT_TRUE(light.IsLit());
    button.Find<Button>()->SetInteractable(true);
    light.SetInactive();
    EXPECT_FALSE(light.IsLit());
    EXPECT_FALSE(light.objIconActive->IsActiveSelf());
}

} // namespace
} // namespace Quorvel::Casino
