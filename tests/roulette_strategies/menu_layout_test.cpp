#include "engine/text/texts.h"
#include "engine/ui/label.h"
#include "roulette/hints/hints_controller.h"
#include "roulette/roulette_fixture.h"
#include "roulette_strategies/cards/potencial_outcomes_controller.h"
#include "roulette_strategies/cards/strategy_item_controller.h"
#include "roulette_strategies/cards/variants_controller.h"
#include "roulette_strategies/menu/strategies_menu.h"
#include "roulette_strategies/run/strategies_controller.h"

#include <gtest/gtest.h>

namespace Quorvel::Casino {
namespace {

using RouletteStrategies::StrategiesMenu;
using RouletteStrategies::StrategyItemController;

/// The strategies menu, opened at one shape of screen.
class StrategiesMenuLayout : public RouletteTest, public testing::WithParamInterface<Vec2> {
protected:
    StrategiesMenuLayout() : RouletteTest(GetParam()) {}

    StrategiesMenu& OpenMenu() {
        Open();
        auto& strategies = *m_scene->Top().FindInChildren<RouletteStrategies::StrategiesController>();
        strategies.Owner().SetActive(true);
        strategies.OpenStrategiesMenu();
        Run(1.5f);
        return *strategies.menu;
    }
};

// Whichever card is centred, each arrow stands in the gap beside it: over neither that card nor its neighbour.
TEST_P(StrategiesMenuLayout, TheArrowsKeepToTheGapsBesideTheCentredCard) {
    StrategiesMenu& menu = OpenMenu();
    for (const int card : {0, 1, 2}) {
        if (card > 0) menu.PressedArrow(true);
        Run(0.8f);
        for (Object* arrow : {menu.arrowLeft.Get(), menu.arrowRight.Get()}) {
            if (!arrow->IsActiveInHierarchy()) continue;
            for (int other = 0; other < int(menu.cards.size()); ++other)
                EXPECT_FALSE(arrow->WorldRect().Overlaps(menu.cards[other]->item->WorldRect()))
                    << arrow->Name() << " over card " << other << " with card " << card << " centred";
        }
    }
}

// In every language the chance and the word for a win lie inside the badge's disc, within its rim.
TEST_P(StrategiesMenuLayout, TheWinChanceBadgeHoldsItsTextsInsideItsRim) {
    StrategiesMenu& menu = OpenMenu();
    for (const char* language : {"en", "de", "es", "fr", "it", "pt-BR", "ru"}) {
        Texts::SetLanguage(language);
        const StrategyItemController& card = *menu.cards[0];
        const Object& badge = *card.winChanceValueText->Owner().Parent();
        const Rect disc = badge.WorldRect();
        // The green inside the gold rim: 48 of the picture's 56 half-width.
        const float radius = disc.Size().x / 2 * 48 / 56;
        for (const char* name : {"Value", "Caption"}) {
            const Label& label = badge.Child(name).Get<Label>();
            ASSERT_FALSE(label.ShownText().empty()) << language << " " << name;
            const float toWorld = label.Owner().WorldRect().Size().x / label.Owner().Size().x;
            const float size = label.FittedSize();
            // The letters' width at the size they are drawn, and the height of capitals and figures.
            const Vec2 half = Vec2{label.PreferredSize().x * size / label.Style().size, 0.72f * size} * toWorld / 2.f;
            const Vec2 centre = label.Owner().WorldRect().Center() - disc.Center();
            for (const Vec2 corner : {Vec2{-half.x, -half.y}, Vec2{half.x, -half.y}, Vec2{-half.x, half.y}, half})
                EXPECT_LE(Length(centre + corner), radius)
                    << language << " " << name << " \"" << label.ShownText() << "\" runs over the rim";
        }
    }
    Texts::SetLanguage("en");
}

/// The alpha that an object is drawn with: its own times its parents'.
float DrawnAlpha(const Object& object) {
    float alpha = 1;
    for (const Object* at = &object; at; at = at->Parent()) alpha *= at->Alpha();
    return alpha;
}

// The first detail view opens with the hints, which dim the card around them; the example run beside them stays as it
// is drawn, so that a lost spin's dark word still reads on its light tile. The plan's red and black fields show a
// diamond of their colour inside the field, as the table does.
TEST_P(StrategiesMenuLayout, TheHintsLeaveTheExampleRunReadableAndThePlanShowsItsDiamonds) {
    StrategiesMenu& menu = OpenMenu();
    StrategyItemController& card = *menu.cards[0];
    Tap(card.btnDetail->Owner());
    Run(1.5f);
    ASSERT_TRUE(card.hints->AreShown());
    EXPECT_NEAR(DrawnAlpha(*card.slider1LabelText->Owner().Parent()), 0.3f, 0.01f) << "the face is dimmed";
    int lost = 0;
    for (const auto& spin : card.outcomes->potencialOutcomes) {
        if (!spin.root->IsActiveInHierarchy()) continue;
        EXPECT_FLOAT_EQ(DrawnAlpha(spin.info->Owner()), 1) << spin.root->Name();
        lost += spin.info->Text() == "LOSE";
    }
    EXPECT_GT(lost, 0);

    const Object& plan = *card.variants->plans[0];
    for (const auto& [field, diamond] : {std::pair{"Outside2", "RedDiamond"}, std::pair{"Outside3", "BlackDiamond"}}) {
        const Rect cell = plan.Child(field).WorldRect(), mark = plan.Child(diamond).WorldRect();
        EXPECT_TRUE(plan.Child(diamond).IsActiveInHierarchy()) << diamond;
        EXPECT_TRUE(cell.Contains(mark.min) && cell.Contains(mark.max)) << diamond << " inside " << field;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, StrategiesMenuLayout, SCREEN_SHAPES, ShapeName);

} // namespace
} // namespace Quorvel::Casino
