#include "engine/text/texts.h"
#include "engine/ui/label.h"
#include "roulette/roulette_fixture.h"
#include "roulette_strategies/cards/strategy_item_controller.h"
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

INSTANTIATE_TEST_SUITE_P(Shapes, StrategiesMenuLayout, SCREEN_SHAPES, ShapeName);

} // namespace
} // namespace Quorvel::Casino
