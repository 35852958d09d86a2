#include "engine/render/display.h"
#include "engine/ui/image.h"
#include "support/engine_fixture.h"

namespace Quorvel {
namespace {

/// Loads a scene from its `Update` when asked, as a game's routine does in the middle of a frame.
struct Loader : Component {
    void Update() override {
        if (!asked.empty()) Scenes::Load(std::exchange(asked, {}))->SetHidden(true);
    }
    std::string asked;
};

struct LoadTimingsTest : EngineTest {
    LoadTimingsTest() : EngineTest({480, 270}) {
        m_engine->TimeSceneLoads();
        Scenes::Register("ScenePicture", [](Scene& scene) {
            scene.AddCanvas("Canvas", 0).AddChild("Picture").SetSize({400, 400}).Add<Image>();
        });
    }
    /// A whole frame, as the game's window plays it.
    void Frame() {
        m_engine->Step();
        m_engine->Draw(display.BeginFrame());
        display.EndFrame();
        display.Present();
        m_engine->EndFrame();
    }
    std::vector<std::string> LoadLines() {
        std::vector<std::string> lines;
        for (const std::string& line : std::exchange(m_lines, {}))
            if (line.starts_with("LOAD> "))
                lines.push_back(line.substr(6, line.find(' ', 6) - 6) + ": " +
                                (line.find("first shown") != line.npos ? "shown" : "ready"));
        return lines;
    }

    Display display{{480, 270}, Display::Mode::Offscreen};
    Loader& loader = Build().Add<Loader>();
};

TEST_F(LoadTimingsTest, ALoadIsTimedThroughItsFirstWholeFrameAndItsFirstShowing) {
    Frame();
    EXPECT_EQ(LoadLines(), std::vector<std::string>{});

    // Asked for mid-frame and kept hidden: ready once the next frame has ended, shown only once it is drawn.
    loader.asked = "ScenePicture";
    Frame();
    EXPECT_EQ(LoadLines(), std::vector<std::string>{});
    Frame();
    EXPECT_EQ(LoadLines(), std::vector<std::string>{"ScenePicture: ready"});
    Frame();
    Scenes::Find("ScenePicture")->SetHidden(false);
    Frame();
    Frame();
    EXPECT_EQ(LoadLines(), std::vector<std::string>{"ScenePicture: shown"});

    // Built between frames, as the first scene is, it is ready and shown with the first frame after; one that goes
    // before its first frame is not timed at all.
    Scenes::Unload(*Scenes::Find("ScenePicture"));
    Frame();
    Scenes::Load("ScenePicture");
    Frame();
    EXPECT_EQ(LoadLines(), (std::vector<std::string>{"ScenePicture: ready", "ScenePicture: shown"}));
    Scenes::Unload(*Scenes::Find("ScenePicture"));
    Frame();
    loader.asked = "ScenePicture";
    Frame();
    Scenes::Unload(*Scenes::Find("ScenePicture"));
    Frame();
    Frame();
    EXPECT_EQ(LoadLines(), std::vector<std::string>{});
}

} // namespace
} // namespace Quorvel
