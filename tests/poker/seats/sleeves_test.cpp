#include "core/flow/loading_parameters.h"
#include "core/services/the.h"
#include "engine/animation/skeleton.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "poker/seats/croupier_script.h"
#include "support/game_fixture.h"

namespace Quorvel::Casino::Poker {
namespace {

constexpr std::array ANIMATIONS{"idle_hands", "idle_deal", "lift",   "place",  "shuffle", "deal_1",
                                "deal_2",     "deal_3",    "deal_4", "deal_5", "discard", "discard_2"};

/// The poker table at one shape of screen.
class PokerSleeves : public GameTest, public testing::WithParamInterface<Vec2> {
protected:
    PokerSleeves() : GameTest(GetParam()) {
        The::Data().total = 250'000;
        The::Data().pokerTutorialDone = true;
        LoadingParameters::activeGameNumberOfPlayers = 3;
        scene = Scenes::Load("ScenePoker");
        Step();
    }
    Ref<Scene> scene;
};

// However the dealer moves, his arms come from beyond the top of the screen: no sleeve ends in mid-air.
TEST_P(PokerSleeves, TheDealersSleevesReachPastTheTopOfTheScreen) {
    Skeleton& skeleton = *scene->Top().FindInChildren<CroupierScript>()->animationHands;
    const Object& hands = skeleton.Owner();
    // The root canvas covers the screen.
    const Object* root = nullptr;
    for (const Object* above = &hands; above; above = above->Parent())
        if (above->Find<Canvas>()) root = above;
    ASSERT_TRUE(root);
    const Rect screen = root->WorldRect();
    const float top = std::max(hands.ToLocal({0, screen.min.y}).y, hands.ToLocal({0, screen.max.y}).y);
    for (const char* animation : ANIMATIONS) {
        skeleton.Play(animation);
        const float length = skeleton.Length(animation);
        for (float time = 0; time <= length; time += 0.05f) {
            skeleton.Seek(time);
            for (const std::string side : {"left", "right"}) {
                // A sleeve hangs straight from its bone, so its far end lies on the line from the bone through it.
                const Vec2 wrist = skeleton.BonePosition(side);
                const Vec2 middle = skeleton.BonePosition(side + "_sleeve");
                const Vec2 axis = middle - wrist;
                const float half = skeleton.SlotSprite(side + "_sleeve").Size().y / 2 * hands.ArtScale();
                const Vec2 end = middle + axis * (half / Length(axis));
                EXPECT_GT(end.y, top) << animation << " at " << time << "s, " << side;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PokerSleeves, SCREEN_SHAPES, ShapeName);

} // namespace
} // namespace Quorvel::Casino::Poker
