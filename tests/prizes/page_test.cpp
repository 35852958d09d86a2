#include "core/flow/game_manager.h"
#include "core/time/network_tools.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/text/texts.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "lobby/lobby_controller.h"
#include "lobby/lobby_screen_controller.h"
#include "prizes/rules/ticket_defs.h"
#include "prizes/shared/prize_screen.h"
#include "prizes/shared/result_dialog.h"
#include "prizes/shared/switch_items.h"
#include "prizes/ticket/scratch_symbol.h"
#include "prizes/ticket/ticket.h"
#include "prizes/ticket/ticket_controller.h"
#include "support/game_fixture.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <string>

namespace Quorvel::Casino::Prizes {
namespace {

/// A prize screen opened from the lobby.
class PrizePageTest : public GameTest {
protected:
    explicit PrizePageTest(Vec2 shape = {1920, 1080}) : GameTest(shape) {}

    Object& Open(const char* name) {
        if (!lobby) {
            lobby = Scenes::Load("SceneLobby")->Top().FindInChildren<LobbyController>();
            The::GameManager().Lobby = lobby;
            Run(1);
        }
        lobby->OpenLobbyScreen(name);
        EXPECT_TRUE(RunUntil([this] { return bool(lobby->CurrentLobbyScreen); }, 5));
        Run(2);
        return lobby->CurrentLobbyScreen->m_content->Child("Page/Items");
    }

    Ref<LobbyController> lobby;
};

/// The same at one shape of screen.
class PrizePages : public PrizePageTest, public testing::WithParamInterface<Vec2> {
protected:
    PrizePages() : PrizePageTest(GetParam()) {}

    /// Every shown picture and text under `root`.
    static std::vector<const Object*> Shown(const Object& root) {
        std::vector<const Object*> parts;
        const auto gather = [&parts](const Object& object, auto&& self) -> void {
            // The gleam that crosses a ticket is clipped to it.
            if (!object.IsActiveSelf() || object.Alpha() <= 0.01f || object.Name() == "ShineClip") return;
            if (object.Find<Image>() || object.Find<Label>()) parts.push_back(&object);
            for (int i = 0; i < object.ChildCount(); ++i) self(object.Child(i), self);
        };
        gather(root, gather);
        return parts;
    }
};

// A change of shape lays the page out at once, before the next frame: the items and the result dialog that stands
// over the one in play are where a screen opened at that shape puts them, so that a flight of coins that leaves the
// dialog at the change leaves from its new place.
TEST_F(PrizePageTest, TheItemsAndTheResultDialogFollowAChangeOfShapeAtOnce) {
    const std::vector<Vec2> shapes{{1620, 1080}, {2520, 1080}, {1024, 768}, {2160, 1080}, {1920, 1200}};
    // The chip beside the amount is where the coins of a win leave from.
    const std::array<const char*, 3> parts{"Screen/Content/Page/Items/Lucky", "Screen/Content/Page/Items/Royal",
                                           "Screen/Dialogs/Result/Win/Label/Content/Chip"};
    const auto places = [this, &parts] {
        const Object& canvas = lobby->CurrentLobbyScreen->Owner();
        std::vector<Rect> rects;
        for (const char* path : parts) rects.push_back(canvas.Child(path).WorldRect());
        return rects;
    };
    for (const char* name : {"Tickets", "Wheels"}) {
        SCOPED_TRACE(name);
        std::vector<std::vector<Rect>> started;
        for (const Vec2 shape : shapes) {
            m_engine->SetScreenSize(shape);
            Open(name);
            started.push_back(places());
            lobby->CurrentLobbyScreen->Close(true);
            Run(1.5f);
        }
        m_engine->SetScreenSize({1920, 1080});
        Open(name);
        for (std::size_t at = 0; at < shapes.size(); ++at) {
            m_engine->SetScreenSize(shapes[at]);
            const std::vector<Rect> changed = places();
            for (std::size_t part = 0; part < changed.size(); ++part)
                EXPECT_LT(Distance(changed[part].min, started[at][part].min) +
                              Distance(changed[part].max, started[at][part].max),
                          1e-3f)
                    << parts[part] << " at " << shapes[at].x << "x" << shapes[at].y;
        }
        lobby->CurrentLobbyScreen->Close(true);
        Run(1.5f);
    }
}

TEST_P(PrizePages, TheItemInPlayStandsInItsFrameAndTheOtherWholeOnTheScreen) {
    for (const char* screen : {"Tickets", "Wheels"}) {
        SCOPED_TRACE(screen);
        const Object& items = Open(screen);
        const Rect frame = items.Find("Frame") ? items.Child("Frame").WorldRect() : Rect{{-99, -99}, {99, 99}};
        const Vec2 half = Screen::WorldSize() / 2.f;
        const float slack = 0.02f;
        // 1. Nothing of either item lies beyond an edge of the screen, nor under the top bar.
        const float barBottom = half.y - Screen::WORLD_HEIGHT * 130 / std::max(1080.f, 1920 / Screen::Aspect());
        for (const char* item : {"Lucky", "Royal"})
            for (const Object* part : Shown(items.Child(item))) {
                const Rect rect = part->WorldRect();
                EXPECT_GE(rect.min.x, -half.x - slack) << part->Path();
                EXPECT_LE(rect.max.x, half.x + slack) << part->Path();
                EXPECT_LE(rect.max.y, barBottom + slack) << part->Path();
                EXPECT_GE(rect.min.y, -half.y - slack) << part->Path();
            }
        // 2. The item in play, with its legend, lies within the frame.
        for (const Object* part : Shown(items.Child("Lucky"))) {
            const Rect rect = part->WorldRect();
            // The glow of the jackpot and the ribbon's tails may reach a little past the rim.
            const float rim = 0.15f;
            EXPECT_GE(rect.min.x, frame.min.x - rim) << part->Path();
            EXPECT_LE(rect.max.x, frame.max.x + rim) << part->Path();
            EXPECT_GE(rect.min.y, frame.min.y - rim) << part->Path();
            EXPECT_LE(rect.max.y, frame.max.y + rim) << part->Path();
        }
        EXPECT_TRUE(items.Find("Lucky/Legend"));
        // 3. The frame reaches into the lower third of the screen.
        EXPECT_LT(frame.min.y, -half.y / 3);
        lobby->CurrentLobbyScreen->Close(true);
        Run(1.5f);
    }
}

/// The texts of the open prize screen whose letters stand under 24 units, as a 1920 wide screen shows them: a
/// narrower screen is counted as if it were that wide, a wider one as if it were 16:9.
std::vector<std::string> SmallTexts(const Object& canvas) {
    constexpr float SMALLEST = 24, ROUNDING = 0.5f;
    const float unitsPerWorld = 1920 / (Screen::WORLD_HEIGHT * std::min(Screen::Aspect(), 16.f / 9));
    std::vector<std::string> small;
    for (const Label* label : canvas.FindAllInChildren<Label>()) {
        const Object& object = label->Owner();
        if (!object.IsActiveInHierarchy() || object.WorldTransform().IsFlat() || !label->IsEnabled() ||
            label->Alpha() <= 0.05f || label->ShownText().empty() || Input::ShownRect(object).Size().x <= 0)
            continue;
        const float size = label->FittedSize() * Length(object.WorldTransform().y) * unitsPerWorld;
        if (size + ROUNDING < SMALLEST)
            small.push_back(fmt::format("{} \"{}\" ({:.1f})", object.Path(), label->ShownText(), size));
    }
    return small;
}

// Every word of both pages keeps a readable size in every language, on the item in play and on the smaller one
// behind it, whichever stands in front: for a new player, once the free lucky turn is used (its advert and countdown
// shown), and with both jackpots raised to the top, where the amounts are longest.
TEST_P(PrizePages, NoWordIsSmallInAnyLanguageWhicheverItemStandsInFront) {
    struct Record {
        const char* name;
        bool freeTurnUsed;
        int jackpotLevel;
    };
    for (const Record& record :
         {Record{"new", false, 0}, Record{"free turn used", true, 0}, Record{"top jackpots", false, 5}}) {
        PlayerData& data = The::Data();
        data.wheelReady[0] = data.ticketReady[0] = !record.freeTurnUsed;
        data.wheelState[0] = data.ticketState[0] = record.freeTurnUsed ? 1 : 0;
        data.wheelLastDate[0] = data.ticketLastDate[0] = NetworkTools::nowTicks - 60 * Ticks::PER_MINUTE;
        data.wheelJackpotUpgrade.fill(record.jackpotLevel);
        data.ticketJackpotUpgrade.fill(record.jackpotLevel);
        for (const std::string_view language : Texts::LANGUAGES) {
            Texts::SetLanguage(language);
            for (const char* name : {"Tickets", "Wheels"}) {
                SCOPED_TRACE(fmt::format("{} in {}, {}", name, language, record.name));
                Open(name);
                PrizeScreen& screen = dynamic_cast<PrizeScreen&>(*lobby->CurrentLobbyScreen);
                // Every cell printing the word for the jackpot, the longest that a cell carries.
                if (auto* tickets = dynamic_cast<TicketController*>(&screen))
                    for (const auto& ticket : tickets->tickets)
                        for (const auto& symbol : ticket->symbols) symbol->DrawSymbol(TicketDefs::ID_JACKPOT, -1);
                Run(0.1f);
                const Object& lucky = screen.m_content->Child("Page/Items/Lucky");
                ASSERT_EQ(lucky.Child("Ad").IsActiveSelf(), record.freeTurnUsed);
                for (const char* front : {"lucky", "royal"}) {
                    ASSERT_EQ(screen.switchItems->ActiveItem(), front[0] == 'r' ? 1 : 0);
                    const std::vector<std::string> small = SmallTexts(screen.Owner());
                    EXPECT_TRUE(small.empty()) << "with the " << front << " one in front:\n"
                                               << fmt::format("{}", fmt::join(small, "\n"));
                    screen.switchItems->Switch();
                    Run(SwitchItems::JUMP_SECONDS + 0.3f);
                }
                screen.Close(true);
                Run(1.5f);
            }
        }
    }
    Texts::SetLanguage("en");
}

/// Where a label's words stand on the screen, as fitted into its rectangle.
Rect WordsRect(const Label& label) {
    const Rect box = label.Owner().LocalRect();
    const Vec2 full = label.PreferredSize() * (label.FittedSize() / label.Style().size), room = box.Size();
    const Vec2 words{std::min(full.x, room.x), std::min(full.y, room.y)};
    const float left = label.Style().align == Align::Left    ? box.min.x
                       : label.Style().align == Align::Right ? box.max.x - words.x
                                                             : (box.min.x + box.max.x - words.x) / 2;
    const float bottom = (box.min.y + box.max.y - words.y) / 2;
    return label.Owner().WorldTransform().Bounds({{left, bottom}, {left + words.x, bottom + words.y}});
}

// The finish where the parts of a page meet: the name ribbon of the item at the back stays off the rim of the frame
// in front, whichever item is in play; a win's amount on a ticket covers the legend it lies over whole, none of its
// words sticking out; and the advert button's words keep clear of its rim in every language.
TEST_P(PrizePages, PartsThatMeetKeepClearOfEachOther) {
    PlayerData& data = The::Data();
    data.wheelReady[0] = data.ticketReady[0] = false;
    data.wheelState[0] = data.ticketState[0] = 1;
    data.wheelLastDate[0] = data.ticketLastDate[0] = NetworkTools::nowTicks - Ticks::PER_MINUTE;
    for (const std::string_view language : Texts::LANGUAGES) {
        Texts::SetLanguage(language);
        for (const char* name : {"Tickets", "Wheels"}) {
            SCOPED_TRACE(fmt::format("{} in {}", name, language));
            const Object& items = Open(name);
            PrizeScreen& screen = dynamic_cast<PrizeScreen&>(*lobby->CurrentLobbyScreen);
            const Rect frame = items.Child("Frame").WorldRect();
            for (int front = 0; front < 2; ++front) {
                const Object& back = items.Child(front == 0 ? "Royal" : "Lucky");
                EXPECT_GE(back.Child("Jackpot/Name").WorldRect().min.x, frame.max.x) << "with item " << front;
                screen.switchItems->Switch();
                Run(SwitchItems::JUMP_SECONDS + 0.3f);
            }
            const Object& button = items.Child("Lucky/Ad");
            // The button's own label is empty; the words stand beside the icon.
            const Label* words = nullptr;
            for (const Label* label : button.FindAllInChildren<Label>())
                if (!label->ShownText().empty()) words = label;
            ASSERT_TRUE(words);
            const Rect face = button.WorldRect(), text = WordsRect(*words);
            const float rim = face.Size().y * 0.2f;
            EXPECT_GE(text.min.x, button.Child("Face/Icon").WorldRect().max.x) << "beside the icon";
            EXPECT_LE(text.max.x, face.max.x - rim) << "by the rim";
            if (auto* tickets = dynamic_cast<TicketController*>(&screen)) {
                tickets->dialog->OpenDialogWin(9400);
                Run(2);
                const Rect amount = screen.Owner().Child("Screen/Dialogs/Result/Win/Label").WorldRect();
                for (const Label* label : items.Child("Lucky/Legend").FindAllInChildren<Label>()) {
                    const Rect words = WordsRect(*label);
                    const bool apart = words.min.x >= amount.max.x || words.max.x <= amount.min.x ||
                                       words.min.y >= amount.max.y || words.max.y <= amount.min.y;
                    const bool covered = words.min.x >= amount.min.x && words.max.x <= amount.max.x &&
                                         words.min.y >= amount.min.y && words.max.y <= amount.max.y;
                    EXPECT_TRUE(apart || covered) << label->Owner().Path() << " \"" << label->ShownText() << "\"";
                }
            }
            screen.Close(true);
            Run(1.5f);
        }
    }
    Texts::SetLanguage("en");
}

INSTANTIATE_TEST_SUITE_P(Shapes, PrizePages, SCREEN_SHAPES, ShapeName);

} // namespace
} // namespace Quorvel::Casino::Prizes
