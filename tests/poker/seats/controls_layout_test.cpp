#include "core/flow/loading_parameters.h"
#include "core/services/the.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/text/texts.h"
#include "engine/ui/label.h"
#include "poker/seats/controls/game_controls.h"
#include "poker/seats/controls/game_controls_btn.h"
#include "poker/seats/dialogs/dialogs_script.h"
#include "poker/seats/emoji/emoji_list_script.h"
#include "poker/seats/seat/players_controller_script.h"
#include "poker/seats/table_of_five.h"
#include "poker/table/game_controller_poker.h"

namespace Quorvel::Casino::Poker {
namespace {

using namespace PokerDefs;

/// A table of five at one shape of screen, a second after it opened.
class PokerControlsLayout : public TableOfFive {
protected:
    PokerControlsLayout() { Run(1); }
};

// A computer player's raise and all-in warnings lie over the amount in front of the seat, beside its chips: with their
// pulse they cover neither those chips nor the chip of the seat's stack, and stay on the screen.
TEST_P(PokerControlsLayout, TheWarningsLieBesideTheChipsInFrontOfASeat) {
    PlayersControllerScript& players = *game->scriptPlayers;
    const Rect screen{-Screen::WorldSize() / 2.f, Screen::WorldSize() / 2.f};
    for (int id = 0; id < MAX_PLAYERS; ++id) players.Seat(id).betMain->RaiseTo(1'035'000);
    Run(1);
    for (int id = 0; id < MAX_PLAYERS; ++id) {
        if (id == PLAYER_ID) continue;
        PlayerScript& seat = players.Seat(id);
        for (const bool allIn : {false, true}) {
            allIn ? seat.warnings->SetAllInWarning(true, 35'000, true)
                  : seat.warnings->SetRaiseWarning(true, 35'000, true);
            const Object& warning = allIn ? *seat.warnings->allInWarning : *seat.warnings->raiseWarning;
            ASSERT_TRUE(warning.IsActiveInHierarchy()) << id;
            const Object& stackChip = seat.Owner().Child("Stack/Chip");
            for (const char* part : {"Pulse", "Plate"}) {
                const Rect rect = warning.Child(part).WorldRect();
                EXPECT_FALSE(rect.Overlaps(seat.betMain->betContainer->WorldRect()))
                    << id << " " << part << " " << allIn;
                EXPECT_FALSE(rect.Overlaps(stackChip.WorldRect())) << id << " " << part << " " << allIn;
                EXPECT_TRUE(screen.Contains(rect.min) && screen.Contains(rect.max)) << id << " " << part;
            }
            EXPECT_TRUE(warning.WorldRect().Overlaps(seat.betMain->betValue->Owner().WorldRect())) << id;
            allIn ? seat.warnings->SetAllInWarning(false, 0, true) : seat.warnings->SetRaiseWarning(false, 0, true);
        }
    }
}

// The three choices made ahead of the turn read as one row in every language: one size of letters, none small.
TEST_P(PokerControlsLayout, ThePreActionsShareOneSizeOfLetters) {
    game->controls->ShowGameControlsIndirect();
    Run(0.5f);
    for (const std::string_view language : Texts::LANGUAGES) {
        Texts::SetLanguage(language);
        Step(2);
        std::vector<float> sizes;
        for (const auto& button : game->controls->gameControlIndirectBtn) sizes.push_back(button->label->FittedSize());
        EXPECT_FLOAT_EQ(sizes[0], sizes[1]) << language;
        EXPECT_FLOAT_EQ(sizes[1], sizes[2]) << language;
        EXPECT_GE(sizes[0], 24) << language;
    }
    Texts::SetLanguage("en");
}

// The emoji picker, open over the table, leaves the choices made ahead of the turn below it in view, for a grid that
// fits and for the tallest, scrolling one, and stays on the screen; so it does after a change of shape too.
TEST_P(PokerControlsLayout, TheEmojiPickerLeavesThePreActionsInView) {
    game->controls->ShowGameControlsIndirect();
    const auto expectClear = [&](const std::string& when) {
        const Rect screen{-Screen::WorldSize() / 2.f, Screen::WorldSize() / 2.f};
        const Rect picker = game->scriptDialogs->dialogEmojiList->frame->WorldRect();
        for (const auto& button : game->controls->gameControlIndirectBtn)
            EXPECT_FALSE(picker.Overlaps(button->Owner().WorldRect())) << when << " " << button->Owner().Name();
        EXPECT_TRUE(screen.Contains(picker.min) && screen.Contains(picker.max)) << when;
    };
    for (const bool all : {false, true}) {
        if (all)
            for (int set = 0; set < EmojiDefs::TOTAL_EMOJI_SETS; ++set)
                The::Data().emojiUnlocked[set].assign(EmojiDefs::TOTAL_EMOJI_SET_COUNT[set], true);
        game->scriptDialogs->ShowEmojiList();
        Run(1);
        ASSERT_TRUE(game->scriptDialogs->IsEmojiListActive());
        expectClear(all ? "every emoji" : "the first emoji");
        m_engine->SetScreenSize({2160, 1080});
        expectClear("after a change to 2:1");
        m_engine->SetScreenSize(GetParam());
        game->scriptDialogs->HideEmojiList();
        Run(1);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PokerControlsLayout, SCREEN_SHAPES, ShapeName);

} // namespace
} // namespace Quorvel::Casino::Poker
