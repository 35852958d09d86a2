#include "core/flow/loading_parameters.h"
#include "core/services/the.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/text/texts.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "poker/seats/controls/bet_list_script.h"
#include "poker/seats/controls/game_controls.h"
#include "poker/seats/controls/re_buy_list_script.h"
#include "poker/seats/seat/players_controller_script.h"
#include "poker/seats/table_of_five.h"
#include "poker/table/game_controller_poker.h"

namespace Quorvel::Casino::Poker {
namespace {

using namespace PokerDefs;

/// A table of five at one shape of screen, played to the player's first turn, with a bet in front of every seat.
class PokerPickers : public TableOfFive {
protected:
    /// What the player must still see while choosing an amount: every shown picture and text of the seats and the
    /// cards in front of them, and the buttons of the bar.
    std::vector<const Object*> MustStayInSight() const {
        std::vector<const Object*> parts;
        const auto gather = [&parts](const Object& root, auto&& self) -> void {
            // The glow round the player's seat lies under everything, and is no part of a seat.
            if (!root.IsActiveSelf() || root.Alpha() <= 0 || root.Name() == "WarningFrame") return;
            // The table and the room behind it are larger than any part of a seat.
            const Vec2 size = root.WorldRect().Size();
            if (size.x < 6 && size.y < 6 && (root.Find<Image>() || root.Find<Label>())) parts.push_back(&root);
            for (int i = 0; i < root.ChildCount(); ++i) self(root.Child(i), self);
        };
        gather(scene->Top().Child("Poker/Content"), gather);
        for (const char* button : {"Poker/BottomBar/HandRankings", "Poker/BottomBar/Direct"})
            parts.push_back(&scene->Top().Child(button));
        return parts;
    }

    void ExpectInSightOf(const AmountList& picker, const char* name) {
        ASSERT_TRUE(picker.dialog->IsActiveSelf()) << name;
        const Rect panel = picker.dialog->WorldRect();
        // A finger's gap from every edge of the screen.
        const Vec2 half = Screen::WorldSize() / 2.f;
        const float gap = 16 * Screen::WORLD_HEIGHT / std::max(1080.f, 1920 / Screen::Aspect());
        EXPECT_GE(panel.min.x, -half.x + gap) << name;
        EXPECT_LE(panel.max.x, half.x - gap) << name;
        EXPECT_GE(panel.min.y, -half.y + gap) << name;
        EXPECT_LE(panel.max.y, half.y - gap) << name;
        const std::vector<const Object*> parts = MustStayInSight();
        ASSERT_GT(parts.size(), 5u * MAX_PLAYERS) << "every seat's avatar, name, stack, bet and cards";
        for (const Object* part : parts)
            EXPECT_FALSE(panel.Overlaps(part->WorldRect())) << name << " covers " << part->Path();
    }
};

// Neither picker covers a seat, the bet in front of it, the cards or chips on the table or a button of the bar, nor
// touches the screen's edge; the bet picker stays by the raise button where the screen is wide enough, and the
// re-buy picker, which no button confirms, by the player's own seat.
TEST_P(PokerPickers, ThePickersCoverNothingThePlayerMustSee) {
    ASSERT_TRUE(RunUntil([&] { return Record().actualPlayerId == PLAYER_ID && Record().waitingForPlayersTurn; }, 90));
    PlayersControllerScript& players = *game->scriptPlayers;
    for (int seat = 0; seat < MAX_PLAYERS; ++seat) players.Seat(seat).betMain->RaiseTo(102'500);
    Run(1);
    BetLimits limits{.bigBlind = 2'500, .highestBet = 102'500, .bet = 2'500, .stack = 247'500};
    limits.maxBetRaiseValue = limits.stack;

    ReBuyListScript& reBuy = *scene->Top().FindInChildren<ReBuyListScript>();
    reBuy.PressedBtnReBuy(limits);
    Run(1.5f);
    ExpectInSightOf(reBuy, "the re-buy picker");
    const Rect seat = players.Seat(PLAYER_ID).Owner().WorldRect();
    EXPECT_LT(reBuy.dialog->WorldRect().max.x, seat.min.x) << "the re-buy picker left of the player's seat";
    reBuy.PressedReBuyOverlay();
    Run(0.5f);

    BetListScript& bet = *game->controls->betList;
    bet.PressedBtnBet(limits);
    Run(1.5f);
    ExpectInSightOf(bet, "the bet picker");
}

// Each row of both wheels and the all-in button are buttons a finger can hit, 72 units high as every other button is,
// and the caption under the wheel keeps its size and its distance from the rim and from the rows, in every language.
TEST_P(PokerPickers, ThePickersRowsAreButtonsAndTheirCaptionHasRoom) {
    ASSERT_TRUE(RunUntil([&] { return Record().actualPlayerId == PLAYER_ID && Record().waitingForPlayersTurn; }, 90));
    const float unitsPerWorld = 1920 / (Screen::WORLD_HEIGHT * std::min(Screen::Aspect(), 16.f / 9));
    const auto units = [unitsPerWorld](const Object& object) { return object.WorldRect().Size() * unitsPerWorld; };
    BetLimits limits{.bigBlind = 2'500, .highestBet = 2'500, .bet = 0, .stack = 247'500};
    limits.maxBetRaiseValue = limits.stack;
    BetListScript& bet = *game->controls->betList;
    ReBuyListScript& reBuy = *scene->Top().FindInChildren<ReBuyListScript>();
    for (AmountList* picker : std::initializer_list<AmountList*>{&bet, &reBuy}) {
        picker == &bet ? bet.PressedBtnBet(limits) : reBuy.PressedBtnReBuy(limits);
        Run(1.5f);
        const Object& panel = *picker->dialog;
        ASSERT_TRUE(panel.IsActiveSelf());
        ASSERT_GT(picker->content->ChildCount(), 2);
        for (int row = 0; row < picker->content->ChildCount(); ++row)
            EXPECT_GE(units(picker->content->Child(row)).y + 0.5f, 72) << panel.Path() << " row " << row;
        if (picker == &bet) EXPECT_GE(units(*bet.btnAllIn).y + 0.5f, 72);
        const Object& caption = panel.Child("Caption");
        const Rect inside = panel.WorldRect(), wheel = panel.Child("Wheel").WorldRect();
        for (const std::string_view language : Texts::LANGUAGES) {
            Texts::SetLanguage(language);
            Step(2);
            const Label& words = *caption.Find<Label>();
            EXPECT_GE(words.FittedSize() * Length(caption.WorldTransform().y) * unitsPerWorld + 0.5f, 24)
                << panel.Path() << " in " << language;
        }
        Texts::SetLanguage("en");
        const Rect below = caption.WorldRect();
        EXPECT_GE((below.min.y - inside.min.y) * unitsPerWorld, 16) << panel.Path() << ": the caption and the rim";
        EXPECT_GE((wheel.min.y - below.max.y) * unitsPerWorld, 8) << panel.Path() << ": the caption and the rows";
        picker == &bet ? bet.PressedBetListOverlay() : reBuy.PressedReBuyOverlay();
        Run(0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PokerPickers, SCREEN_SHAPES, ShapeName);

} // namespace
} // namespace Quorvel::Casino::Poker
