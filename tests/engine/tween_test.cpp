/*
 * Checks where tweens stand on the way and where they come to rest, including when they compete,
 * loop, are cut short or lose their scene. The tests start tweens on one object, run the engine
 * for a set time and compare the object's values, exactly where a tween has ended. The object is
 * inactive throughout, so tweens must run on inactive objects too.
 */
#include "engine/tween/tween.h"
#include "support/engine_fixture.h"

namespace Quorvel {
namespace {

struct Tweening : EngineTest {
    Object& canvas = Build();
    Object& object = canvas.AddChild("Object").At({0.1f, 0.7f}).SetActive(false);
};

TEST_F(Tweening, EveryCurveEndsOnTheExactValue) {
    for (int ease = 0; ease <= int(Ease::InOutFlash); ++ease) {
        // The target's x changes with each curve, so every tween has some way to go from where the
        // last one ended.
        const Vec2 to{33.3f * float(ease), -0.3f};
        const Tween tween = TweenAnchoredMove(object, to, 0.25f).SetEase(Ease(ease));
        Run(0.1f);
        EXPECT_NE(object.AnchoredPosition(), to) << ease;
        EXPECT_NEAR(Evaluate(Ease(ease), 0.9999f), 1, 0.02f) << ease;
        Run(0.15f);
        // Compared exactly: a value summed up from steps or fractions could miss the target by a
        // rounding.
        EXPECT_EQ(object.AnchoredPosition(), to) << ease;
        EXPECT_FALSE(tween.IsPlaying());
    }
}

TEST_F(Tweening, TheNewestWinsAndADelayedOneStartsFromWhereThingsAre) {
    TweenAnchoredMoveX(object, 100, 1);
    TweenAnchoredMoveX(object, -100, 1);
    TweenAnchoredMoveX(object, 0, 1).SetDelay(1.5f).SetEase(Ease::Linear);
    Run(1);
    EXPECT_EQ(object.AnchoredPosition().x, -100);
    Run(1);
    // The delayed tween takes its start as the delay ends, at -100; half a second into its one
    // second it is halfway to 0.
    EXPECT_NEAR(object.AnchoredPosition().x, -50, 0.1f);
}

TEST_F(Tweening, ShapedTweensComeToRestWhereTheyShould) {
    TweenPunchScale(object, {0.5f, 0.5f}, 0.5f);
    TweenRotation(object.SetRotation(350), 10, 0.5f).SetEase(Ease::Linear);
    TweenAlpha(object, 0, 0.1f).SetLoops(4, LoopType::Yoyo);
    TweenLocalPath(object, {{50, 80}, {200, 0}}, 0.5f);
    Run(0.05f);
    EXPECT_GT(object.Scale().x, 1.3f);
    // The turn takes the short way through 360: 20 degrees in all, of which a tenth is done.
    EXPECT_NEAR(object.Rotation(), 352, 0.1f);
    // Begun while the first punch still holds the scale above 1.3, this one must come to rest at 1
    // and not at the scale it found.
    TweenPunchScale(object, {0.5f, 0.5f}, 0.5f);
    Run(1);
    EXPECT_EQ(object.Scale(), Vec2(1, 1));
    EXPECT_EQ(object.Rotation(), 10);
    // Four yoyo loops go to 0 and back twice, so the alpha ends where it began.
    EXPECT_EQ(object.Alpha(), 1);
    EXPECT_EQ(object.LocalPosition(), Vec2(200, 0));
}

// A move between two places that the screen's shape moves is on its way between them as they stand as soon as the
// shape changes, before the next step; once over, it leaves the object to whoever places it.
TEST_F(Tweening, AMoveBetweenPlacesKeepsToThemThroughAChangeOfShape) {
    const Object& left = canvas.AddChild("Left").Anchor(Edge::LEFT, {100, 0});
    const Object& corner = canvas.AddChild("Corner").Anchor(Edge::TOP_RIGHT, {-100, -100});
    const Tween tween = TweenWorldMoveBetween(object, PlaceOf(left), PlaceOf(corner), 1).SetEase(Ease::Linear);
    Run(0.5f);
    // The part of the way already gone, measured along x. No time passes below, so the same share
    // must hold in each new shape.
    const float share =
        (object.WorldPosition().x - left.WorldPosition().x) / (corner.WorldPosition().x - left.WorldPosition().x);
    ASSERT_GT(share, 0.4f);
    for (const Vec2 shape : {Vec2{1440, 1080}, Vec2{2520, 1080}}) {
        m_engine->SetScreenSize(shape);
        EXPECT_LT(Distance(object.WorldPosition(), Lerp(left.WorldPosition(), corner.WorldPosition(), share)), 0.001f);
    }
    Run(0.6f);
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_LT(Distance(object.WorldPosition(), corner.WorldPosition()), 0.001f);
    // The tween is over, so the next change of shape must not pull the object back to the corner.
    object.SetWorldPosition({0, 0});
    m_engine->SetScreenSize({1920, 1080});
    EXPECT_EQ(object.WorldPosition(), Vec2(0, 0));
}

TEST_F(Tweening, ASequenceKeepsItsOrderThroughLoopsAndCompletion) {
    std::vector<float> seen;
    const Tween sequence = Sequence(canvas)
                               .Append(TweenAnchoredMoveX(object.At({0, 0}), 10, 0.5f).SetEase(Ease::Linear))
                               .AppendCallback([&] { seen.push_back(object.AnchoredPosition().x); })
                               .Append(TweenAnchoredMoveX(object, 30, 0.5f))
                               .SetLoops(2);
    Run(1.25f);
    // The second pass starts again from 0 and is halfway to 10; starting from 30 it would be at
    // 20.
    EXPECT_NEAR(object.AnchoredPosition().x, 5, 0.1f);
    sequence.Complete();
    // Completing plays the rest in order, so the callback sees 10 again and not 5 or 30.
    EXPECT_EQ(seen, (std::vector<float>{10, 10}));
    EXPECT_EQ(object.AnchoredPosition().x, 30);
}

TEST_F(Tweening, KillDropsTheCallbackAndCompleteMakesIt) {
    int calls = 0;
    // The callbacks add different amounts, so the sum tells which of them ran: 1 is the completed
    // one alone, once.
    TweenScale(object, 2, 1).SetTag("killed").OnComplete(canvas, [&] { calls += 10; });
    TweenAlpha(object, 0, 1).SetTag("completed").OnComplete(canvas, [&] { ++calls; });
    Tweens::Kill("killed");
    Tweens::Complete("completed");
    EXPECT_FALSE(Tweens::IsPlaying(object));
    Run(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(object.Scale().x, 1);
    EXPECT_EQ(object.Alpha(), 0);
}

TEST_F(Tweening, ACallbackMayUnloadTheSceneUnderOtherTweens) {
    TweenScale(object, 2, 0.1f).OnComplete(canvas, [&] { Scenes::Unload(canvas.GetScene()); });
    const Tween longer = TweenAlpha(object, 0, 1).OnComplete(canvas, [] { FAIL() << "its target was gone"; });
    Run(0.2f);
    EXPECT_FALSE(longer.IsPlaying());
    // Runs past the time at which the longer tween would have ended, to catch a late callback.
    Run(1);
}

} // namespace
} // namespace Quorvel
