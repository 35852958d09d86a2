#include "blackjack/table/bars.h"
#include "blackjack/table/blackjack_controller.h"
#include "core/services/the.h"
#include "engine/scene/scene.h"
#include "engine/ui/input.h"
#include "support/game_fixture.h"

namespace Quorvel::Casino::Blackjack {
namespace {

/// The table, past its tutorial, with bets being taken.
class BlackjackTableTest : public GameTest {
protected:
    BlackjackTableTest() {
        The::Data().total = 250'000;
        Record().tutorial = false;
        game = Scenes::Load("SceneBlackjack")->Top().FindInChildren<BlackjackController>();
        Step();
        game->Initialize();
    }
    Ref<BlackjackController> game;
};

TEST_F(BlackjackTableTest, APressedBarChipGlowsInPlaceOfItsShadowUntilItIsLetGo) {
    BottomBarBlackjack& bar = *game->bottomBar;
    ASSERT_TRUE(RunUntil(
        [&] { return game->GameState() == BlackjackController::GameStates::Betting && bar.betButtons->IsActiveSelf(); },
        10));
    Run(0.5f);
    ChipBlackjack* chip = nullptr;
    for (const auto& candidate : bar.chips)
        if (candidate->Owner().IsInteractable() && candidate->Owner().Alpha() == 1) chip = candidate.Get();
    ASSERT_TRUE(chip);
    EXPECT_TRUE(chip->shadow->Owner().IsActiveSelf());
    EXPECT_FALSE(chip->glow->Owner().IsActiveSelf());
    const Vec2 at = chip->Owner().WorldRect().Center();
    Input::PostPointerDown(at);
    Step();
    EXPECT_FALSE(chip->shadow->Owner().IsActiveSelf());
    EXPECT_TRUE(chip->glow->Owner().IsActiveSelf());
    Input::PostPointerUp(at);
    Step();
    EXPECT_TRUE(chip->shadow->Owner().IsActiveSelf());
    EXPECT_FALSE(chip->glow->Owner().IsActiveSelf());
    // The all-in chip never glows.
    ChipBlackjack& allIn = *bar.allInChip;
    allIn.SetGlow(true);
    EXPECT_TRUE(!allIn.glow || !allIn.glow->Owner().IsActiveSelf());
}

} // namespace
} // namespace Quorvel::Casino::Blackjack
