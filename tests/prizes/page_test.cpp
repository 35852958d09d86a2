#include "core/flow/game_manager.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "lobby/lobby_controller.h"
#include "lobby/lobby_screen_controller.h"
#include "support/game_fixture.h"

#include <algorithm>
#include <string>

namespace Quorvel::Casino::Prizes {
namespace {

/// A prize screen opened from the lobby at one shape of screen.
class PrizePages : public GameTest, public testing::WithParamInterface<Vec2> {
protected:
    PrizePages() : GameTest(GetParam()) {}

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

    Ref<LobbyController> lobby;
};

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

INSTANTIATE_TEST_SUITE_P(Shapes, PrizePages, SCREEN_SHAPES, ShapeName);

} // namespace
} // namespace Quorvel::Casino::Prizes
