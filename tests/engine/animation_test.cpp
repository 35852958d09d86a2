/*
 * Plays skeletons, animators and particle systems for lengths of time chosen so that the outcome
 * can be worked out by hand, then compares poses, events and counts. The skeleton tests share one
 * small rig, defined from JSON text and loaded by the fixture, which also records events and
 * completions in the order they are raised. Faults are expected to land in the error list, which
 * TakeErrors hands over and empties.
 */
#include "bake/files.h"
#include "engine/animation/animator.h"
#include "engine/animation/particles.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/skeleton_data.h"
#include "engine/device/device.h"
#include "support/engine_fixture.h"

namespace Quorvel {
namespace {

using Names = std::vector<std::string>;

// The hand stands before its parent, so the order of slots must not matter. In a track a time is
// followed by its value: "1 90" brings the arm to 90 degrees at 1 s, starting from its rest pose.
// "reach" takes over the tracks of "raise" and adds its own, and the dash clears the sprite.
constexpr std::string_view ARM = R"({
    "size": [200, 200],
    "mix": 0.2,
    "slots": {
        "hand": {"parent": "arm", "at": [100, 0], "sprite": "item/coin"},
        "arm": {"at": [10, 0]}
    },
    "skins": {"gem": {"hand": "item/diamond"}},
    "animations": {
        "raise": {"ease": "Linear", "arm.rotation": "1 90", "events": "0 begin, 0.5 half, 1 end"},
        "reach": {"like": "raise", "arm.scale": "0 2", "hand.sprite": "0.5 item/star, 0.8 -"},
        "still": {}
    }
})";

class SkeletonTest : public EngineTest {
protected:
    SkeletonTest() {
        SkeletonData::Define("test/arm", ARM);
        m_arm.Load("test/arm");
        m_arm.onEvent.Connect(m_arm, [this](const std::string& name) { m_raised.push_back(name); });
        m_arm.onComplete.Connect(m_arm, [this](const std::string& name) { m_raised.push_back("done " + name); });
    }

    float HandFrom(Vec2 place) const { return Distance(m_arm.BonePosition("hand"), place); }

    Skeleton& m_arm = Build().AddChild("Arm").Add<Skeleton>();
    Names m_raised;
};

TEST_F(SkeletonTest, MovesChildrenWithParentsAndHoldsTheLastFrame) {
    m_arm.Play("raise");
    m_arm.SetSpeed(2);
    const Wait completed = m_arm.Completed();
    // Double speed makes this 0.5 s of animation, so the arm stands at 45 degrees and the hand at
    // 10 + 100 cos 45 = 80.71 across and 70.71 up.
    m_engine->Step(0.25f);
    EXPECT_LT(HandFrom({80.71f, 70.71f}), 0.01f);
    EXPECT_FALSE(completed.condition());
    Run(2);
    EXPECT_TRUE(completed.condition());
    EXPECT_LT(HandFrom({10, 100}), 0.01f);
    EXPECT_EQ(m_arm.CurrentAnimation(), "raise");
    EXPECT_EQ(m_raised, (Names{"begin", "half", "end", "done raise"}));

    // The rig is 200 by 200 and the smaller factor decides: 100 / 200 = 0.5 turns (10, 100) into
    // (5, 50).
    m_arm.Owner().SetSize({400, 100});
    EXPECT_LT(HandFrom({5, 50}), 0.01f);
}

TEST_F(SkeletonTest, BlendsIntoTheNextAnimation) {
    m_arm.Play("raise");
    Run(1.1f);
    m_arm.Play("still", true);
    // This is half of the 0.2 s mix. The angle is what gets blended, giving 45 degrees; blending
    // the hand's positions would put it at (60, 50).
    m_engine->Step(0.1f);
    EXPECT_LT(HandFrom({80.71f, 70.71f}), 0.01f);
    Run(0.2f);
    EXPECT_LT(HandFrom({110, 0}), 0.01f);
}

TEST_F(SkeletonTest, ALoopMissesNoEventInALongFrameAndAListenerMayPlayAnother) {
    m_arm.Play("raise", true);
    m_arm.SetSpeed(16);
    // One frame covers 16 * 0.1 = 1.6 s, a whole round of 1 s and 0.6 s of the next.
    m_engine->Step(0.1f);
    EXPECT_EQ(m_raised, (Names{"begin", "half", "end", "done raise", "begin", "half"}));

    m_raised.clear();
    // Ends playback from inside an event: neither the rest of "raise" nor the queued "reach" may
    // go on afterwards.
    m_arm.onEvent.Connect(m_arm, [this] { m_arm.Play(""); });
    m_arm.PlayThenLoop("raise", "reach");
    Run(1);
    EXPECT_EQ(m_raised, Names{"begin"});
    EXPECT_EQ(m_arm.CurrentAnimation(), "");
}

TEST_F(SkeletonTest, ASlotShowsTheSetSpriteOverTheAnimationsOverTheSkins) {
    m_arm.SetSkin("gem");
    m_arm.PlayThenLoop("raise", "reach");
    ASSERT_TRUE(RunUntil([&] { return m_arm.CurrentAnimation() == "reach"; }, 1.1f));
    EXPECT_EQ(m_arm.SlotSprite("hand"), Sprite("item/diamond"));
    m_arm.Seek(0.6f);
    EXPECT_EQ(m_arm.SlotSprite("hand"), Sprite("item/star"));
    m_arm.Seek(1);
    EXPECT_FALSE(m_arm.SlotSprite("hand"));
    // The arm points straight up, and its scale of 2 doubles the hand's distance of 100.
    EXPECT_LT(HandFrom({10, 200}), 0.01f);
    m_arm.SetSlotSprite("hand", "item/crown");
    EXPECT_EQ(m_arm.SlotSprite("hand"), Sprite("item/crown"));
}

TEST_F(SkeletonTest, FaultyFilesAndUnknownNamesAreErrors) {
    // In turn: text cut short, a circle of parents, an unknown key, an unknown sprite, a track for
    // an unknown bone, times out of order and an unknown ease.
    for (const char* json :
         {"{", R"({"bones": {"a": {"parent": "b"}, "b": {"parent": "a"}}})", R"({"bones": {"a": {"rotate": 5}}})",
          R"({"slots": {"a": {"sprite": "nothing"}}})", R"({"animations": {"x": {"a.x": "1 1"}}})",
          R"({"bones": {"a": {}}, "animations": {"x": {"a.x": "1 1, 0.5 2"}}})",
          R"({"bones": {"a": {}}, "animations": {"x": {"a.x": "1 1 Wobbly"}}})"}) {
        EXPECT_FALSE(SkeletonData::Define("test/faulty", json)) << json;
        EXPECT_EQ(TakeErrors().size(), 1u) << json;
    }
    m_arm.Play("wave");
    m_arm.SetSkin("fur");
    m_arm.SetSlotSprite("foot", {});
    m_arm.Load("nothing");
    Step();
    EXPECT_EQ(TakeErrors().size(), 4u);
}

TEST_F(SkeletonTest, EveryShippedFileLoads) {
    const auto folder = Device::ShippedPath("skeletons");
    for (const auto& file : Bake::FindFiles(folder, ".json"))
        EXPECT_TRUE(SkeletonData::Find(Bake::AssetName(file, folder))) << file;
}

using AnimatorTest = EngineTest;

TEST_F(AnimatorTest, TriggersEnterStatesThatRunAtTheirParametersSpeed) {
    std::vector<float> shown;
    auto& animator = Build().Add<Animator>();
    animator.AddState("Spin", {0.5f, [&](float u) { shown.push_back(u); }, "Speed", "Settle"});
    animator.AddState("Settle", {0.125f, [&](float u) { shown.push_back(10 + u); }});
    animator.SetFloat("Speed", 4);
    animator.SetTrigger("Spin");
    // These lengths are exact in binary, so the floats can be compared for equality. At speed 4 a
    // frame covers 0.25 s, half of Spin; Settle names no speed parameter, and 0.0625 s is half of
    // its 0.125 s.
    for (int frame = 0; frame < 6; ++frame) m_engine->Step(0.0625f);
    EXPECT_EQ(shown, (std::vector<float>{0, 0.5f, 1, 10, 10.5f, 11}));
    EXPECT_EQ(animator.CurrentState(), "Settle");
    animator.SetTrigger("Fly");
    EXPECT_EQ(TakeErrors().size(), 1u);
}

using ParticlesTest = EngineTest;

TEST_F(ParticlesTest, EmitsForItsDurationAndLeavesTheGamesRandomSourceAlone) {
    auto& sparks = Build().Add<Particles>(ParticleSettings{.burst = 5, .rate = 21, .duration = 0.5f, .lifetime = {2}});
    sparks.Play();
    EXPECT_EQ(sparks.Count(), 5);
    Run(1);
    // Half a second at 21 a second makes 10.5, so 10 whole particles join the burst of 5.
    EXPECT_EQ(sparks.Count(), 15);
    EXPECT_FALSE(sparks.IsEmitting());
    EXPECT_TRUE(sparks.IsPlaying());
    sparks.SetSimulationSpeed(4);
    // At speed 4 this adds 1.8 s to the first second, and the last particle is gone by 0.5 + 2 =
    // 2.5 s.
    Run(0.45f);
    EXPECT_FALSE(sparks.IsPlaying());
    EXPECT_EQ(Random::Shared().Next(), Random(1).Next());
}

TEST_F(ParticlesTest, StoppingLetsThemFinishButDeactivationRemovesThem) {
    auto& sparks = Build().Add<Particles>(ParticleSettings{.rate = 50, .playOnEnable = true});
    Run(0.5f);
    sparks.Stop();
    Step();
    EXPECT_GT(sparks.Count(), 20);
    sparks.Owner().SetActive(false);
    EXPECT_FALSE(sparks.IsPlaying());
    sparks.Owner().SetActive(true);
    EXPECT_TRUE(sparks.IsEmitting());
}

} // namespace
} // namespace Quorvel
