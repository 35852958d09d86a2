/*
 * Checks when routines and delayed calls begin, resume and end, above all as their objects are
 * deactivated or destroyed. The actor's routines leave their traces in two counters, and the tests
 * step the engine by frames or seconds and read those counters or the handles. A routine runs up
 * to its first wait inside the start call, so the counters are already raised before any step.
 */
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "support/engine_fixture.h"

namespace Quorvel {
namespace {

struct Actor : Component {
    Routine Count() {
        for (;; co_await NextFrame()) ++count;
    }
    Routine Other() {
        for (;; co_await NextFrame()) ++other;
    }
    Routine Await(Routine inner, std::function<void()> then) {
        co_await inner;
        then();
    }
    // The routine touches its own component a frame after the callback, so a callback that
    // destroys the actor also tests that the routine is not resumed on a dead object.
    Routine After(Wait wait, std::function<void()> then) {
        co_await wait;
        then();
        co_await NextFrame();
        ++count;
    }
    Routine Relaunch() {
        co_await NextFrame();
        // The restart ends this run at its next wait. Three runs raise count to 3, but just the
        // last one gets as far as raising other, which ends at 1.
        if (++count < 3) RestartRoutine(&Actor::Relaunch);
        co_await NextFrame();
        ++other;
    }
    void Bump() { ++count; }

    int count = 0;
    int other = 0;
};

struct Routines : EngineTest {
    Object& canvas = Build();
    Actor& actor = canvas.AddChild("Actor").Add<Actor>();
};

TEST_F(Routines, StopByNameEndsAllOfThatNameAndNoOther) {
    actor.StartRoutine(&Actor::Count);
    actor.StartRoutine(&Actor::Count);
    const RoutineHandle other = actor.StartRoutine(&Actor::Other);
    EXPECT_EQ(actor.count, 2) << "the first step runs inside the start call";
    actor.StopRoutine(&Actor::Count);
    Step();
    other.Stop();
    Step();
    EXPECT_EQ(actor.count, 2);
    EXPECT_EQ(actor.other, 2);
}

TEST_F(Routines, WaitsEndOnTheFirstFrameThatFillsThem) {
    // At 0.02 s a frame, 0.1 s is filled by the fifth frame, while 0.11 s is still short at 0.10
    // and needs a sixth. A wait of zero still takes one frame.
    for (const auto [seconds, frames] : {std::pair{0.f, 1}, {0.1f, 5}, {0.11f, 6}}) {
        // Starts at minus the current frame, so adding the frame of the callback leaves the number
        // of frames between.
        std::int64_t took = -Time::FrameCount();
        actor.StartRoutine(&Actor::After, Seconds(seconds), [&] { took += Time::FrameCount(); });
        for (int frame = 0; frame < 10; ++frame) m_engine->Step(0.02f);
        EXPECT_EQ(took, frames) << seconds;
    }
}

TEST_F(Routines, DestructionEndsBeforeTheEndOfTheFrame) {
    const Ref<Object> doomed = canvas.AddChild("Doomed");
    std::vector<std::int64_t> frames;
    doomed->Destroy();
    actor.StartRoutine(&Actor::After, EndOfFrame(), [&] {
        EXPECT_FALSE(doomed);
        frames.push_back(Time::FrameCount());
        // A wait for the end of the frame begun at the end of a frame lasts until the next one,
        // hence frames 1 and 2.
        actor.StartRoutine(&Actor::After, EndOfFrame(), [&] { frames.push_back(Time::FrameCount()); });
    });
    Step(3);
    EXPECT_EQ(frames, (std::vector<std::int64_t>{1, 2}));
}

TEST_F(Routines, ARoutineMayRestartItself) {
    actor.StartRoutine(&Actor::Relaunch);
    Step(10);
    EXPECT_EQ(actor.count, 3);
    EXPECT_EQ(actor.other, 1);
}

TEST_F(Routines, ARoutineMayDestroyItsObjectOrUnloadItsScene) {
    const Ref<Actor> second = canvas.AddChild("Second").Add<Actor>();
    const RoutineHandle destroyer = actor.StartRoutine(&Actor::After, NextFrame(), [&] { actor.Owner().Destroy(); });
    second->StartRoutine(&Actor::After, Seconds(0.1f), [&] { Scenes::Unload(canvas.GetScene()); });
    Step();
    EXPECT_FALSE(destroyer.IsRunning());
    Run(1);
    EXPECT_FALSE(second);
}

TEST_F(Routines, TheOuterRoutineGoesOnWhenTheInnerOnesComponentDies) {
    Actor& inner = canvas.AddChild("Inner").Add<Actor>();
    // Count never returns by itself, so the outer routine can go on only because the inner
    // component dies.
    actor.StartRoutine(actor.Await(inner.Count(), [&] { actor.Bump(); }));
    inner.Owner().Destroy();
    Step(2);
    EXPECT_EQ(actor.count, 1);
}

TEST_F(Routines, DeactivationEndsRoutinesButNotDelayedCalls) {
    actor.StartRoutine(&Actor::Other);
    actor.Invoke(0.1f, &Actor::Bump);
    // Disabling one component of the parent leaves the child active, so its routine takes another
    // step.
    canvas.Get<Canvas>().SetEnabled(false);
    Step();
    EXPECT_EQ(actor.other, 2);

    actor.StopAllRoutines();
    actor.StartRoutine(&Actor::Other);
    // Going inactive even for a moment ends the routine for good, while the call delayed before it
    // still comes.
    canvas.SetActive(false).SetActive(true);
    Run(1);
    EXPECT_EQ(actor.other, 3);
    EXPECT_EQ(actor.count, 1);

    actor.Invoke(0.1f, &Actor::Bump);
    actor.CancelInvoke(&Actor::Bump);
    Run(1);
    EXPECT_EQ(actor.count, 1);
    actor.Invoke(0.1f, [] { FAIL() << "called after its object was destroyed"; });
    actor.Owner().Destroy();
    Run(1);
}

} // namespace
// A routine asked of a hidden object never runs, and the game is told so rather than left to wonder why nothing
// opened.
TEST_F(Routines, ARoutineAskedOfAnInactiveObjectDoesNotRunAndSaysSo) {
    actor.Owner().SetActive(false);
    // Count would raise the counter inside the start call, so a count of 0 later shows that not
    // even its first step ran.
    EXPECT_FALSE(actor.StartRoutine(&Actor::Count).IsRunning());
    actor.Owner().SetActive(true);
    Run(0.5f);
    EXPECT_EQ(actor.count, 0);
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Actor is inactive: the routine does not start"), std::string::npos) << errors[0];
}

} // namespace Quorvel
