/*
 * Checks the order in which components wake, start and die, and how references, messages and
 * places behave around that. Probes write their events to a log owned by the fixture; a test steps
 * the engine, then takes the log and compares it whole. Taking empties the log, so an expectation
 * covers just what happened since the take before.
 */
#include "engine/scene/screen.h"
#include "support/engine_fixture.h"

namespace Quorvel {
namespace {

struct Probe : Component {
    Probe(std::string& sharedLog, std::string tag) : log(sharedLog), name(std::move(tag)) {
        Receive("Ping", &Probe::Ping);
    }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void FixedUpdate() override { ++fixedSteps; }
    void Note(const std::string& what) { log += name + ":" + what + " "; }
    // With a and b on one object, a ping of 1 logs a:1, the nested send logs a:0 b:0, and the
    // outer send then goes on to b:1.
    void Ping(int depth) {
        Note(std::to_string(depth));
        if (depth > 0 && name == "a") Owner().Send("Ping", depth - 1);
    }

    std::string& log;
    std::string name;
    int fixedSteps = 0;
};

struct Lifecycle : EngineTest {
    // The engine goes first: its components still write to the log as they are destroyed, and the
    // log is gone before the base class is.
    ~Lifecycle() override { m_engine.reset(); }
    std::string Taken() { return std::exchange(log, {}); }
    std::string log;
};

// The screens are laid out from 4:3 to 12:5, so the common ultrawide monitors show no band; a room beyond shows the
// nearest of those, whole pixels each way, in its middle.
TEST(ScreenFit, UltrawideMonitorsAreLaidOutWholeAndOnlyWiderRoomsAreLetterboxed) {
    // At 3840x1080 the width is cut to 1080 * 12 / 5 = 2592; at 1280x1024 the height is cut to
    // 1280 * 3 / 4 = 960.
    const struct {
        Vec2 room, fitted;
    } cases[] = {
        {{1920, 1080}, {1920, 1080}}, {{1024, 768}, {1024, 768}},   {{2560, 1080}, {2560, 1080}},
        {{3440, 1440}, {3440, 1440}}, {{2592, 1080}, {2592, 1080}}, {{3840, 1080}, {2592, 1080}},
        {{5120, 1440}, {3456, 1440}}, {{1280, 1024}, {1280, 960}},  {{1850, 740}, {1776, 740}},
    };
    for (const auto& [room, fitted] : cases) EXPECT_EQ(Screen::Fit(room), fitted) << room.x << "x" << room.y;
}

TEST_F(Lifecycle, AllWakeBeforeAnyStartsAndInactiveObjectsWait) {
    Object& canvas = Build([&](Object& root) {
        Object& first = root.AddChild("First");
        // Second gets its probe before First does, so a ahead of b in the log shows the order of
        // adding, not of the children.
        root.AddChild("Second").Add<Probe>(log, "a");
        first.Add<Probe>(log, "b");
        root.AddChild("Later").SetActive(false).Add<Probe>(log, "c");
    });
    Step();
    EXPECT_EQ(Taken(), "a:awake a:enable b:awake b:enable a:start b:start ");

    canvas.Child("Later").SetActive(true).SetActive(false);
    Step();
    EXPECT_EQ(Taken(), "c:awake c:enable c:disable ");
    canvas.Child("Later").SetActive(true);
    Run(1);
    EXPECT_EQ(Taken(), "c:enable c:start ");
    // A second of play at 0.02 s a fixed step is 50 steps, give or take one at the ends.
    EXPECT_NEAR(canvas.Child("Later").Get<Probe>().fixedSteps, 50, 1);
}

TEST_F(Lifecycle, ReferencesEmptyWhenTheirSceneGoesButKeptObjectsStay) {
    Object& canvas = Build();
    Scene& scene = canvas.GetScene();
    const Ref<Probe> doomed = canvas.AddChild("Doomed").Add<Probe>(log, "a");
    const Ref<Object> kept = scene.AddRoot("Kept");
    kept->KeepAcrossScenes();
    Step();
    Taken();

    Scenes::Unload(scene);
    // Unloading takes effect during the step, so the reference still holds here.
    EXPECT_TRUE(doomed);
    Step();
    EXPECT_FALSE(doomed);
    EXPECT_TRUE(kept);
    EXPECT_EQ(Scenes::Active(), nullptr);
    EXPECT_EQ(Taken(), "a:disable a:destroy ");
}

TEST_F(Lifecycle, MessagesAreReentrantAndTyped) {
    Object& object = Build();
    object.Add<Probe>(log, "a");
    object.Add<Probe>(log, "b");
    Taken();
    object.Send("Ping", 1);
    EXPECT_EQ(Taken(), "a:1 a:0 b:0 b:1 ");

    object.Send("Pong");
    EXPECT_EQ(TakeWarnings().size(), 1u);
    // The argument's type must match exactly: an int64 is not narrowed to int, and each of the two
    // probes reports its own error.
    object.Send("Ping", std::int64_t{1});
    EXPECT_EQ(TakeErrors().size(), 2u);
    EXPECT_EQ(Taken(), "");
}

TEST_F(Lifecycle, AMissingReferenceIsReportedByName) {
    struct Needy : Component {
        WIRED(Object, m_set);
        WIRED(Object, m_forgotten);
    };
    Build([](Object& root) { root.AddChild("Hidden").SetActive(false).Add<Needy>().m_set = root; });
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"the reference m_forgotten of Canvas/Hidden is not set"});
}

TEST_F(Lifecycle, PlacesAgreeAcrossCanvasesAndSurviveReparenting) {
    Object& narrow = Build();
    Object& wide = narrow.GetScene().AddCanvas("Wide", 1, 3840);
    Object& corner = narrow.AddChild("Corner").Dock(Edge::TOP_RIGHT).SetSize({100, 50}).SetActive(false);
    EXPECT_LT(Distance(Screen::WorldToViewport(corner.WorldPosition()), {1, 1}), 1e-5f);

    const Rect before = corner.WorldRect();
    // A quarter turn keeps the rectangle's sides along the axes, so its corners can be compared
    // before and after.
    corner.SetParent(wide.AddChild("Turned").At({300, 200}).SetRotation(-90));
    EXPECT_LT(Distance(corner.WorldRect().min, before.min), 1e-4f);
    EXPECT_LT(Distance(corner.WorldRect().max, before.max), 1e-4f);
    EXPECT_EQ(corner.Parent()->Rotation(), 270);

    // With a parent scaled to zero no local place matches the world one; the result must still be
    // finite.
    corner.Parent()->SetScale(0);
    EXPECT_TRUE(std::isfinite(corner.SetWorldPosition({1, 1}).LocalPosition().x));
}

} // namespace
} // namespace Quorvel
