#include "core/flow/loading_parameters.h"
#include "core/services/the.h"
#include "engine/animation/skeleton.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "poker/seats/croupier_script.h"
#include "support/balances.h"
#include "support/game_fixture.h"

namespace Quorvel::Casino::Poker {
namespace {

constexpr std::array ANIMATIONS{"idle_hands", "idle_deal", "lift",   "place",  "shuffle", "deal_1",
                                "deal_2",     "deal_3",    "deal_4", "deal_5", "discard", "discard_2"};

/// The poker table at one shape of screen.
class PokerDealer : public GameTest, public testing::WithParamInterface<Vec2> {
protected:
    PokerDealer() : GameTest(GetParam()) {
        SetChips(The::Data(), 250'000);
        The::Data().pokerTutorialDone = true;
        LoadingParameters::activeGameNumberOfPlayers = 3;
        scene = Scenes::Load("ScenePoker");
        Step();
    }
    Ref<Scene> scene;
};

// The dealer stands behind the table, whole within the screen at every shape, and however his hands move each
// sleeve runs from the wrist into his jacket's shoulder: no sleeve ends in mid-air or hangs from off the screen.
TEST_P(PokerDealer, TheDealersArmsRunFromHisShouldersToHisHands) {
    Skeleton& skeleton = *scene->Top().FindInChildren<CroupierScript>()->animationHands;
    const Object& hands = skeleton.Owner();
    // The root canvas covers the screen.
    const Object* root = nullptr;
    for (const Object* above = &hands; above; above = above->Parent())
        if (above->Find<Canvas>()) root = above;
    ASSERT_TRUE(root);
    const Rect screen = root->WorldRect();
    const float top = std::max(hands.ToLocal({0, screen.min.y}).y, hands.ToLocal({0, screen.max.y}).y);
    const float scale = hands.ArtScale();
    // The figure and the jacket stand on the same foot, their pictures growing upwards from it.
    const Vec2 foot = skeleton.BonePosition("dealer");
    EXPECT_LT(foot.y + skeleton.SlotSprite("dealer").Size().y * scale, top) << "the dealer's head is cut off";
    const Vec2 jacket = skeleton.SlotSprite("jacket").Size() * scale;
    const Rect shoulders{foot - Vec2{jacket.x / 2, 0}, foot + Vec2{jacket.x / 2, jacket.y}};
    for (const char* animation : ANIMATIONS) {
        skeleton.Play(animation);
        const float length = skeleton.Length(animation);
        for (float time = 0; time <= length; time += 0.05f) {
            skeleton.Seek(time);
            for (const std::string side : {"left", "right"}) {
                const Vec2 hand = skeleton.BonePosition(side);
                const Vec2 wrist = skeleton.BonePosition(side + "_sleeve");
                const float reach = skeleton.SlotSprite(side + "_hand").Size().y / 2 * scale;
                EXPECT_LT(Length(wrist - hand), reach) << animation << " at " << time << "s, " << side << " wrist";
                EXPECT_TRUE(shoulders.Contains(skeleton.BonePosition("shoulder_" + side)))
                    << animation << " at " << time << "s, " << side << " shoulder";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PokerDealer, SCREEN_SHAPES, ShapeName);

} // namespace
} // namespace Quorvel::Casino::Poker
