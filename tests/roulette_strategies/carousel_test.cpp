#include "core/records/roulette_player_data.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/slider.h"
#include "kit/faced_button.h"
#include "roulette/roulette_fixture.h"
#include "roulette_strategies/cards/strategy_item_controller.h"
#include "roulette_strategies/menu/strategies_menu.h"
#include "roulette_strategies/rules/carousel.h"
#include "roulette_strategies/run/strategies_controller.h"
#include "support/balances.h"

#include <gtest/gtest.h>

#include <vector>

namespace Quorvel::Casino {
namespace {

using namespace RouletteStrategies;

TEST(Carousel, MovesTakeLongerForMoreCardsAndSettleOnTheLast) {
    struct Case {
        int from, to;
        float whole, first;
    } const cases[] = {
        {-1, 0, 0.5f, 0.5f},            // the slide-in of a first opening
        {3, 4, 0.5f, 0.5f},             // one step has one leg
        {4, 3, 0.5f, 0.5f},             //
        {3, 10, 1.5f, 1.5f * 6 / 9.5f}, // to the card before the target, then onto it
        {0, 12, 0.5f + 11.f / 6, (0.5f + 11.f / 6) * 11 / 14.5f},
        {-1, 2, 1.f, 2.f / 5.5f},
        {5, 5, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Carousel::MoveDuration(c.from, c.to), c.whole, 1e-4f) << c.from << " to " << c.to;
        EXPECT_NEAR(Carousel::FirstLegDuration(c.from, c.to), c.first, 1e-4f) << c.from << " to " << c.to;
    }
    EXPECT_NEAR(Carousel::FirstLegDuration(0, 12), 1.770f, 1e-3f);
}

TEST(Carousel, AHeldArrowStepsAtItsOwnPace) {
    Carousel::LongPress press;
    press.Start();
    std::vector<float> steps;
    constexpr float FRAME = 1.f / 100;
    for (int frame = 1; frame <= 205; ++frame)
        if (press.Advance(FRAME)) {
            steps.push_back(float(frame) * FRAME);
            press.CountStep();
        }
    const std::vector<float> expected{0.2f, 0.7f, 1.2f, 1.4f, 1.6f, 1.8f, 2.0f};
    ASSERT_EQ(steps.size(), expected.size());
    for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_NEAR(steps[i], expected[i], 0.015f) << i;
    // Only a press that had begun stepping keeps its release from stepping once more.
    EXPECT_TRUE(press.End());
    press.Start();
    press.Advance(0.1f);
    EXPECT_FALSE(press.End());
    EXPECT_FALSE(press.Advance(1));
}

class CarouselSceneTest : public RouletteTest {
protected:
    // What the menu remembers lasts as long as the program: each test starts as a fresh run would.
    CarouselSceneTest() {
        StrategiesMenu::lastCenteredStrategy = -1;
        StrategiesMenu::lastCenteredStrategyDetail = false;
        StrategiesMenu::strategyFirstOpenInSession = true;
    }

    RouletteStrategies::StrategiesController& Strategies() const {
        return *m_scene->Top().FindInChildren<RouletteStrategies::StrategiesController>();
    }

    StrategiesMenu& OpenMenu() {
        Open();
        RouletteStrategies::StrategiesController& strategies = Strategies();
        strategies.Owner().SetActive(true);
        strategies.OpenStrategiesMenu();
        return *strategies.menu;
    }

    /// Where a card stands in the menu, in the menu's units: 0 is the middle of the screen.
    static float CardX(const StrategiesMenu& menu, int id) {
        return menu.strategiesContent->ToLocal(menu.cards[id]->Owner().WorldPosition()).x;
    }
};

TEST_F(CarouselSceneTest, TheBackKeyWaitsForTheIntroAndANavigationMoveRunsToItsEnd) {
    StrategiesMenu& menu = OpenMenu();
    RouletteStrategies::StrategiesController& strategies = Strategies();
    Run(0.1f);
    strategies.PressedBtnX();
    Run(1);
    ASSERT_TRUE(strategies.IsMenuShown()) << "the intro was cut short";
    EXPECT_NEAR(CardX(menu, 0), 0, 0.5f);
    // The table under the open menu is not drawn.
    ASSERT_FALSE(menu.tableUnderneath.Parts().empty());
    for (const Ref<Object>& part : menu.tableUnderneath.Parts()) EXPECT_FLOAT_EQ(part->Alpha(), 0) << part->Name();

    // Three cards on: the strip runs to card 2 and settles onto card 3 in 0.5 + 2/6 s.
    menu.PressedNavigationItem(3);
    Run(0.4f);
    EXPECT_TRUE(menu.IsNavigationLocked());
    menu.PressedArrow(true);
    EXPECT_EQ(menu.CenteredStrategyId(), 3) << "an arrow broke into a navigation move";
    Run(0.8f);
    EXPECT_FALSE(menu.IsNavigationLocked());
    EXPECT_NEAR(CardX(menu, 3), 0, 0.5f);
    EXPECT_FLOAT_EQ(menu.cards[3]->Owner().Alpha(), 1);
    EXPECT_FLOAT_EQ(menu.cards[2]->Owner().Alpha(), StrategiesMenu::ALPHA_CARD_ASIDE);
    EXPECT_EQ(The::RouletteData().selectedStrategy, 3);

    // A press on a card two places away takes one step towards it.
    menu.PressedOtherCard(5);
    Run(0.8f);
    EXPECT_EQ(menu.CenteredStrategyId(), 4);
    EXPECT_NEAR(CardX(menu, 4), 0, 0.5f);
    // A tap on the backdrop beside the centred card steps to that side; a drag steps once, however far it goes.
    const auto tap = [&](Vec2 at) {
        const Vec2 world = menu.strategiesContent->ToWorld(at);
        Input::PostPointerDown(world);
        Run(0.05f);
        Input::PostPointerUp(world);
        Run(0.8f);
    };
    tap({-600, 420});
    EXPECT_EQ(menu.CenteredStrategyId(), 3);
    tap({600, 420});
    EXPECT_EQ(menu.CenteredStrategyId(), 4);
    const Vec2 from = menu.strategiesContent->ToWorld({300, 420}), to = menu.strategiesContent->ToWorld({-900, 420});
    Input::PostPointerDown(from);
    for (int i = 1; i <= 10; ++i) {
        Run(0.02f);
        Input::PostPointerMove(from + (to - from) * (float(i) / 10));
    }
    Input::PostPointerUp(to);
    Run(0.8f);
    EXPECT_EQ(menu.CenteredStrategyId(), 5);
    EXPECT_NEAR(CardX(menu, 5), 0, 0.5f);
    // The centred card drags the strip too, from anywhere but its controls; a tap on it steps nowhere.
    const auto drag = [&](Vec2 start, float dx) {
        const Vec2 a = menu.strategiesContent->ToWorld(start), b = menu.strategiesContent->ToWorld(start + Vec2{dx, 0});
        Input::PostPointerDown(a);
        for (int i = 1; i <= 10; ++i) {
            Run(0.02f);
            Input::PostPointerMove(a + (b - a) * (float(i) / 10));
        }
        Input::PostPointerUp(b);
        Run(0.8f);
    };
    drag({-200, 290}, 0);
    EXPECT_EQ(menu.CenteredStrategyId(), 5);
    drag({-200, 290}, 400);
    EXPECT_EQ(menu.CenteredStrategyId(), 4);
    EXPECT_NEAR(CardX(menu, 4), 0, 0.5f);
    strategies.PressedBtnX();
    Run(0.5f);
    EXPECT_FALSE(strategies.IsMenuShown());
    for (const Ref<Object>& part : menu.tableUnderneath.Parts()) EXPECT_FLOAT_EQ(part->Alpha(), 1) << part->Name();
}

TEST_F(CarouselSceneTest, AnArrowAwayFromAnOpenDetailViewClosesItAndBringsTheCardsBack) {
    SetChips(The::Data(), 250'000);
    StrategiesMenu& menu = OpenMenu();
    Run(1.5f);
    menu.cards[0]->PressedBtnDetail();
    Run(1);
    ASSERT_TRUE(menu.cards[0]->ShowsDetail());
    // The widened card is in the middle, the others moved out of its way.
    EXPECT_NEAR(menu.cards[1]->Owner().LocalPosition().x,
                StrategiesMenu::SPACING + StrategiesMenu::SHIFT_STRATEGY_ITEMS_X, 0.5f);
    EXPECT_NEAR(CardX(menu, 0), -StrategiesMenu::SHIFT_STRATEGY_ITEMS_X / 2, 0.5f);
    EXPECT_TRUE(StrategiesMenu::lastCenteredStrategyDetail);
    for (const Ref<Object>& fade : menu.contentFade)
        EXPECT_FLOAT_EQ(fade->LocalRect().Size().x, StrategiesMenu::CONTENT_FADE_WIDTH_DETAIL);

    menu.PressedArrow(true);
    EXPECT_TRUE(menu.IsNavigationLocked());
    Run(0.2f);
    Strategies().PressedBtnX();
    Run(1.2f);
    ASSERT_TRUE(Strategies().IsMenuShown()) << "the back key closed the menu during the move";
    EXPECT_FALSE(menu.cards[0]->ShowsDetail());
    EXPECT_EQ(menu.OpenDetailStrategyId(), -1);
    EXPECT_FALSE(StrategiesMenu::lastCenteredStrategyDetail);
    EXPECT_FALSE(menu.IsNavigationLocked());
    EXPECT_EQ(menu.CenteredStrategyId(), 1);
    EXPECT_NEAR(menu.cards[1]->Owner().LocalPosition().x, StrategiesMenu::SPACING, 0.5f);
    EXPECT_NEAR(CardX(menu, 1), 0, 0.5f);
    for (const Ref<Object>& fade : menu.contentFade)
        EXPECT_FLOAT_EQ(fade->LocalRect().Size().x, StrategiesMenu::CONTENT_FADE_WIDTH_SIMPLE);
    // The knobs of the card left behind grey; the centred card's are bright.
    const auto knob = [&menu](int card) { return menu.cards[card]->slider2->handle->Get<Image>().GetColor(); };
    EXPECT_LT(knob(0).r, 0.7f);
    EXPECT_FLOAT_EQ(knob(1).r, 1);
}

TEST_F(CarouselSceneTest, CardsStilledByAnOpenDetailViewAnswerAgainWhenTheMenuReopens) {
    SetChips(The::Data(), 250'000);
    StrategiesMenu& menu = OpenMenu();
    Run(1.5f);
    menu.cards[0]->PressedBtnDetail();
    Run(1);
    ASSERT_FALSE(menu.cards[1]->btnDetail->IsInteractable());
    Strategies().PressedBtnX();
    Run(0.6f);
    // Too few chips for the card's detail view to open by itself again.
    SetChips(The::Data(), 5);
    Strategies().Owner().SetActive(true);
    Strategies().OpenStrategiesMenu();
    Run(1);
    EXPECT_EQ(menu.OpenDetailStrategyId(), -1);
    for (int id = 0; id < int(menu.cards.size()); ++id) {
        EXPECT_TRUE(menu.cards[id]->btnDetail->IsInteractable()) << id;
        EXPECT_TRUE(menu.cards[id]->btnSpin->IsInteractable()) << id;
    }
}

TEST_F(CarouselSceneTest, TheFirstCardsNoticeWaitsLongerTheFirstTimeAndGoesWithTheFirstDetailView) {
    SetChips(The::Data(), 250'000);
    StrategiesMenu& menu = OpenMenu();
    RouletteStrategies::StrategyItemController& card = *menu.cards[0];
    Object& notice = *card.iconNotification;
    Run(1.5f);
    EXPECT_FLOAT_EQ(notice.Scale().x, 0);
    Run(1.1f);
    EXPECT_GT(notice.Scale().x, 0.9f);
    Strategies().PressedBtnX();
    Run(0.5f);
    Strategies().Owner().SetActive(true);
    Strategies().OpenStrategiesMenu();
    Run(0.9f);
    EXPECT_FLOAT_EQ(notice.Scale().x, 0);
    Run(0.7f);
    EXPECT_GT(notice.Scale().x, 0.9f);

    // The detail view's parts come in one after another (the help, which dims some of them, was seen before).
    The::RouletteData().strategyFirstTimeHints = true;
    card.PressedBtnDetail();
    Run(0.1f);
    for (const Ref<Object>& part : card.contentRightItems) EXPECT_LT(part->Alpha(), 0.01f);
    Run(1.2f);
    for (const Ref<Object>& part : card.contentRightItems) {
        EXPECT_FLOAT_EQ(part->Alpha(), 1);
        EXPECT_FLOAT_EQ(part->LocalPosition().x, card.contentRightItemShowX);
    }
    EXPECT_FALSE(notice.IsActiveSelf());
    EXPECT_TRUE(The::RouletteData().strategyDetailFirstTimeOpen);
    for (int id = 1; id < int(menu.cards.size()); ++id) EXPECT_FALSE(menu.cards[id]->iconNotification->IsActiveSelf());
}

} // namespace
} // namespace Quorvel::Casino
