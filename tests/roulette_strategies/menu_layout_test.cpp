#include "engine/text/texts.h"
#include "engine/ui/label.h"
#include "roulette/hints/hints_controller.h"
#include "roulette/roulette_fixture.h"
#include "roulette_strategies/cards/potencial_outcomes_controller.h"
#include "roulette_strategies/cards/strategy_item_controller.h"
#include "roulette_strategies/cards/variants_controller.h"
#include "roulette_strategies/menu/strategies_menu.h"
#include "roulette_strategies/rules/strategies_defs.h"
#include "roulette_strategies/run/strategies_controller.h"
#include "support/balances.h"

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

// Below a strategy's minimum balance its card warns, and the cost and the estimated win stay in sight beside the
// warning, showing what they showed, in every language: only the room they take in the well gives way to it.
TEST_P(StrategiesMenuLayout, BelowItsMinimumACardWarnsBesideTheCostAndTheWinItShowed) {
    SetChips(The::Data(), 100'000);
    StrategiesMenu& menu = OpenMenu();
    std::vector<std::pair<std::string, std::string>> shown;
    for (const auto& card : menu.cards)
        shown.emplace_back(card->strategyTotalCostValueText->Text(), card->strategyEstimatedWinValueText->Text());
    constexpr std::int64_t POOR = 15;
    SetChips(The::Data(), POOR);
    Run(1);
    int warned = 0;
    for (std::size_t id = 0; id < menu.cards.size(); ++id) {
        const StrategyItemController& card = *menu.cards[id];
        const bool poor = POOR < StrategiesDefs::STRATEGY_MIN_BALANCE[id];
        EXPECT_EQ(card.warnings->IsActiveInHierarchy(), poor) << "card " << id;
        const Label* figures[] = {card.strategyTotalCostValueText.Get(), card.strategyEstimatedWinValueText.Get()};
        EXPECT_EQ(figures[0]->Text(), shown[id].first) << "card " << id;
        EXPECT_EQ(figures[1]->Text(), shown[id].second) << "card " << id;
        const Rect well = card.warnings->Parent()->WorldRect();
        for (const Label* figure : figures) {
            EXPECT_TRUE(figure->Owner().IsActiveInHierarchy()) << "card " << id;
            EXPECT_FLOAT_EQ(DrawnAlpha(figure->Owner()), DrawnAlpha(*card.warnings->Parent())) << "card " << id;
            const Rect row = figure->Owner().Parent()->WorldRect();
            EXPECT_TRUE(well.Contains(row.min) && well.Contains(row.max)) << "card " << id;
        }
        if (!poor) continue;
        ++warned;
        EXPECT_NEAR(card.warnings->Alpha(), 1, 1e-3f) << "card " << id;
        const Object& warning = *card.warningText[0];
        ASSERT_TRUE(warning.IsActiveInHierarchy()) << "card " << id;
        for (const char* language : {"en", "de", "ru"}) {
            Texts::SetLanguage(language);
            Step(1);
            for (const Ref<Object>& either : card.warningText)
                EXPECT_GE(either->Get<Label>().FittedSize() + 0.5f, 24)
                    << "card " << id << " in " << language << ": " << either->Name();
            for (const Label* figure : figures)
                for (const Object* part : {&figure->Owner(), &figure->Owner().Parent()->Child("Caption")})
                    EXPECT_FALSE(part->WorldRect().Overlaps(warning.WorldRect()))
                        << "card " << id << " in " << language;
        }
        Texts::SetLanguage("en");
    }
    EXPECT_EQ(warned, 9);
}

INSTANTIATE_TEST_SUITE_P(Shapes, StrategiesMenuLayout, SCREEN_SHAPES, ShapeName);

} // namespace
} // namespace Quorvel::Casino
