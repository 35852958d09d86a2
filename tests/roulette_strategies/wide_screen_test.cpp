#include "core/records/roulette_player_data.h"
#include "engine/scene/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "kit/faced_button.h"
#include "roulette/controls/side_menus.h"
#include "roulette/roulette_fixture.h"
#include "roulette_strategies/cards/strategy_item_controller.h"
#include "roulette_strategies/menu/strategies_menu.h"
#include "roulette_strategies/rules/strategies_defs.h"
#include "roulette_strategies/rules/wide_screen.h"
#include "roulette_strategies/run/run_panel.h"
#include "roulette_strategies/run/sequence_preview.h"
#include "roulette_strategies/run/strategies_controller.h"
#include "roulette_strategies/statistics/btn_statistics_script.h"
#include "roulette_strategies/statistics/statistics_controller.h"
#include "roulette_table/table/layout_position_script.h"
#include "roulette_table/table/layout_script.h"
#include "support/balances.h"

#include <gtest/gtest.h>

namespace Quorvel::Casino {
namespace {

using namespace RouletteStrategies;

TEST(WideScreen, EachBandHasItsOwnFit) {
    struct Case {
        float aspect, carousel, label, raise, shift, panelHeight, panelDrop;
    };
    for (const Case& c : std::initializer_list<Case>{{16.f / 9, 1, 1, 0, 0, 1, 0},
                                                     {1.9f, 0.875f, 0.975f, 1, 10, 0.98f, -0.02f},
                                                     {2.0f, 0.875f, 0.975f, 1, 10, 0.96f, -0.04f},
                                                     {2.05f, 0.85f, 0.95f, 2, 20, 0.96f, -0.04f},
                                                     {2.1f, 0.825f, 0.925f, 3, 30, 0.94f, -0.06f},
                                                     {2.2f, 0.8f, 0.9f, 4, 40, 0.92f, -0.08f},
                                                     {2.25f, 0.8f, 0.9f, 4, 40, 0.92f, -0.08f},
                                                     {2520.f / 1080, 0.8f, 0.9f, 4, 40, 0.9f, -0.1f}}) {
        EXPECT_FLOAT_EQ(WideScreen::CarouselScale(c.aspect), c.carousel) << c.aspect;
        EXPECT_FLOAT_EQ(WideScreen::LabelHeightScale(c.aspect), c.label) << c.aspect;
        EXPECT_FLOAT_EQ(WideScreen::ListRaise(c.aspect), c.raise) << c.aspect;
        const WideScreen::StatisticsFit statistics = WideScreen::Statistics(c.aspect);
        EXPECT_FLOAT_EQ(statistics.contentScale, c.carousel) << c.aspect;
        EXPECT_FLOAT_EQ(statistics.labelHeightScale, c.label) << c.aspect;
        EXPECT_FLOAT_EQ(statistics.shift, c.shift) << c.aspect;
        const WideScreen::InfoPanelFit panel = WideScreen::InfoPanel(c.aspect);
        EXPECT_FLOAT_EQ(panel.heightScale, c.panelHeight) << c.aspect;
        EXPECT_FLOAT_EQ(panel.drop, c.panelDrop) << c.aspect;
    }
}

class WideRouletteTest : public RouletteTest {
protected:
    WideRouletteTest() : RouletteTest({2520, 1080}) {}

    RouletteStrategies::StrategiesController& Strategies() const {
        return *m_scene->Top().FindInChildren<RouletteStrategies::StrategiesController>();
    }
    RouletteStrategies::StatisticsController& Statistics() const {
        return *m_scene->Top().FindInChildren<RouletteStrategies::StatisticsController>();
    }
};

// The bands shrink a canvas that keeps its width; this one keeps its height, so a band's scale is taken on the
// screen's height: never smaller there than the band makes it, never larger than on a 16:9 screen.
TEST(WideScreen, AScaleIsTakenOnTheScreensHeight) {
    for (const float aspect : {4.f / 3, 16.f / 9, 1.9f, 2.0f, 2.1f, 2.2f, 2520.f / 1080, 3.f}) {
        const float scale = WideScreen::CarouselScale(aspect);
        const float drawn = WideScreen::OnCanvas(scale, aspect);
        EXPECT_LE(drawn, 1) << aspect;
        EXPECT_GE(drawn, scale) << aspect;
        // What the band leaves of the screen's height, on a canvas as wide as a 16:9 one.
        EXPECT_FLOAT_EQ(drawn, std::min(1.f, scale * std::max(aspect, 16.f / 9) / (16.f / 9))) << aspect;
    }
    EXPECT_FLOAT_EQ(WideScreen::OnCanvas(WideScreen::CarouselScale(2520.f / 1080), 2520.f / 1080), 1);
}

TEST_F(WideRouletteTest, TheMenuCentresCardsAsLargeAsOnASixteenByNineScreenAndTheRunPanelRestsFlatterAndLower) {
    Open();
    RouletteStrategies::StrategiesController& strategies = Strategies();
    strategies.Owner().SetActive(true);
    strategies.OpenStrategiesMenu();
    Run(1.5f);
    StrategiesMenu& menu = *strategies.menu;
    EXPECT_FLOAT_EQ(menu.CarouselScale(), 1);
    EXPECT_FLOAT_EQ(menu.scrollRectContent->Scale().x, 1);
    EXPECT_FLOAT_EQ(menu.labelBg->Scale().y, 0.9f);
    const Rect screen = menu.Owner().WorldRect();
    // Each step still brings a card to the middle of the screen. No card shows cut by the screen's edge: what lies
    // beyond the neighbours is shaded whole. The arrows keep off the neighbours' sliders.
    for (const int card : {0, 1, 2}) {
        if (card > 0) menu.PressedArrow(true);
        Run(0.8f);
        EXPECT_NEAR(menu.cards[card]->Owner().WorldPosition().x, 0, 0.01f) << card;
        for (int other = 0; other < int(menu.cards.size()); ++other) {
            const Rect rect = menu.cards[other]->Owner().WorldRect();
            for (int side = 0; side < 2; ++side) {
                const bool cut = side == 0 ? rect.min.x < screen.min.x && rect.max.x > screen.min.x
                                           : rect.min.x < screen.max.x && rect.max.x > screen.max.x;
                if (!cut) continue;
                const Object* beyond = menu.contentFade[std::size_t(side)]->Find("Beyond");
                ASSERT_TRUE(beyond) << other;
                const Rect shade = beyond->WorldRect();
                EXPECT_TRUE(side == 0 ? shade.max.x >= rect.max.x : shade.min.x <= rect.min.x)
                    << "card " << other << " shows cut with card " << card << " centred";
            }
        }
        for (Object* arrow : {menu.arrowLeft.Get(), menu.arrowRight.Get()}) {
            if (!arrow->IsActiveInHierarchy()) continue;
            for (int other = 0; other < int(menu.cards.size()); ++other) {
                if (other == card) continue;
                const RouletteStrategies::StrategyItemController& neighbour = *menu.cards[other];
                for (const Slider* slider : {neighbour.slider1.Get(), neighbour.slider2.Get()})
                    EXPECT_FALSE(arrow->WorldRect().Overlaps(slider->Owner().WorldRect()))
                        << arrow->Name() << " over the slider of card " << other << " with card " << card << " centred";
            }
        }
    }

    SetChips(The::Data(), 10'000'000);
    strategies.PlayStrategy(0);
    ASSERT_TRUE(RunUntil([] { return The::RouletteData().strategyActive; }, 3));
    Run(0.6f);
    Object& panel = *strategies.panel->contentStrategy;
    EXPECT_FLOAT_EQ(panel.Scale().y, 0.9f);
    const Object& bar = *panel.Parent();
    const float rest = bar.ToWorld({0, strategies.panel->posIn}).y;
    EXPECT_NEAR(bar.ToWorld(panel.LocalPosition()).y, rest - 0.1f, 1e-3f);
}

TEST_F(WideRouletteTest, TheStatisticsSpreadTheirPanelsAtTheSizeTheyHaveOnASixteenByNineScreen) {
    Open();
    Tap(*m_game->sideMenus->btnStatistics);
    Run(1);
    RouletteStrategies::StatisticsController& statistics = Statistics();
    EXPECT_FLOAT_EQ(statistics.contentStatistics->Scale().x, 1);
    EXPECT_FLOAT_EQ(statistics.labelBg->Scale().y, 0.9f);
    EXPECT_FLOAT_EQ(statistics.panelLeft->LocalPosition().x, -730);
    EXPECT_FLOAT_EQ(statistics.panelMain->LocalPosition().x, 730);
}

/// A run of a sequence strategy with its strip open, at one shape of screen.
class SequenceStripShapes : public RouletteTest, public testing::WithParamInterface<Vec2> {
protected:
    SequenceStripShapes() : RouletteTest(GetParam()) {}

    /// The strip of a Labouchère run opened whole, in its widest layout: the dots between two values at either end.
    /// The run starts from the menu, as a player starts it, so the table is covered as in play.
    RouletteStrategies::StrategiesController& OpenStrip() {
        SetChips(The::Data(), 100'000'000);
        Open();
        RouletteStrategies::StrategiesController& strategies =
            *m_scene->Top().FindInChildren<RouletteStrategies::StrategiesController>();
        strategies.Owner().SetActive(true);
        strategies.OpenStrategiesMenu();
        Run(1.5f);
        strategies.PlayStrategy(StrategiesDefs::STRATEGY_LABOUCHERE);
        EXPECT_TRUE(RunUntil([] { return The::RouletteData().strategyActive; }, 3));
        Run(0.6f);
        RouletteStrategies::SequencePreview& strip = *strategies.sequencePreview;
        strip.SetStrategyId(StrategiesDefs::STRATEGY_LABOUCHERE);
        strip.Init({1'000'000, 2'000'000, 3'000'000, 4'000'000, 5'000'000, 6'000'000});
        if (!strategies.panel->showedSequencePreview) strategies.panel->ToggleSequencePreview();
        Run(1.5f);
        return strategies;
    }
};

// Opened in the band between the table and the bar, the strip covers none of the table's fields, whatever the
// screen's shape, and in its widest layout, the dots between two values at either end, it stays on the screen.
TEST_P(SequenceStripShapes, TheOpenStripCoversNoFieldOfTheTable) {
    RouletteStrategies::StrategiesController& strategies = OpenStrip();
    RouletteStrategies::SequencePreview& strip = *strategies.sequencePreview;
    const Object& holder = *strategies.panel->sequencePreview;
    ASSERT_GT(holder.Scale().x, 0.99f);
    const Rect plate = holder.Child("Plate").WorldRect();
    const Rect screen{-Screen::WorldSize() / 2.f, Screen::WorldSize() / 2.f};
    EXPECT_GE(plate.min.x, screen.min.x);
    EXPECT_LE(plate.max.x, screen.max.x);
    const RouletteTable::LayoutScript& layout = *m_scene->Top().FindInChildren<RouletteTable::LayoutScript>();
    ASSERT_FALSE(layout.fieldsEuropean.empty());
    for (const Ref<RouletteTable::LayoutPositionScript>& field : layout.fieldsEuropean)
        if (field->Owner().IsActiveInHierarchy())
            EXPECT_FALSE(plate.Overlaps(field->Owner().WorldRect())) << field->Owner().Name();
    // Its values and its info button lie within it.
    for (const RouletteStrategies::SequencePreview::Item& item : strip.items) {
        if (!item.root->IsActiveInHierarchy()) continue;
        const Rect bubble = item.root->WorldRect();
        EXPECT_TRUE(plate.Contains(bubble.min) && plate.Contains(bubble.max)) << item.root->Name();
        EXPECT_FALSE(bubble.Overlaps(strategies.panel->sequenceBtnInfo->WorldRect())) << item.root->Name();
    }
}

// The strip's info button is drawn as flat as the panel that carries it, yet a finger hits it over 72 units of height
// at every shape, also after a change of shape while the panel rests.
TEST_P(SequenceStripShapes, TheInfoButtonIsHitOverTheHeightOfAButton) {
    RouletteStrategies::StrategiesController& strategies = OpenStrip();
    const Object& info = *strategies.panel->sequenceBtnInfo;
    ASSERT_TRUE(info.IsActiveInHierarchy());
    const auto expectHit = [&info](const char* when) {
        const float unitsPerWorld = 1920 / (Screen::WORLD_HEIGHT * std::min(Screen::Aspect(), 16.f / 9));
        const float flat = RouletteStrategies::WideScreen::InfoPanel(Screen::Aspect()).heightScale;
        const Object& face = *info.Get<FacedButton>().face;
        EXPECT_NEAR(face.WorldRect().Size().y * unitsPerWorld, 72 * flat, 0.5f)
            << when << ": drawn as flat as the panel";
        for (const float units : {-35.5f, 0.f, 35.5f}) {
            const Object* hit = Input::ObjectAt(info.WorldPosition() + Vec2{0, units / unitsPerWorld});
            while (hit && hit != &info) hit = hit->Parent();
            EXPECT_EQ(hit, &info) << when << ": " << units << " units from its middle";
        }
    };
    expectHit("at the start");
    m_engine->SetScreenSize(GetParam() == Vec2{2520, 1080} ? Vec2{1920, 1080} : Vec2{2520, 1080});
    Step(1);
    expectHit("after a change of shape");
}

INSTANTIATE_TEST_SUITE_P(Shapes, SequenceStripShapes, SCREEN_SHAPES, ShapeName);

} // namespace
} // namespace Quorvel::Casino
