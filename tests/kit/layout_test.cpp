#include "core/defs/aspect_steps.h"
#include "engine/scene/screen.h"
#include "kit/buttons.h"
#include "kit/dialog.h"
#include "support/engine_fixture.h"

namespace Quorvel::Casino {
namespace {

// A row as a new panel's would stand in the table: 40 units higher from a ratio of 2.1 on.
constexpr AspectSteps::Steps REWARD_RAISE{AspectSteps::Row::COUNT, "the reward panel's rise", 0, {{{2.1f, 40}}}};

// The panel of the guide's "Adding a panel", with a step of the screen's shape in the one function that lays it out.
void BuildRewardPanel(Object& canvas) {
    Dialog& dialog = AddDialog(canvas, "Reward", {.size = {800, 480}, .title = "Reward"});
    AddButton(*dialog.panel, "Claim", {.text = "Claim", .at = {0, -140}, .tone = Tone::Green});
    dialog.Show();
    Screen::LayOut(dialog,
                   [&panel = *dialog.panel] { panel.At({0, AspectSteps::At(REWARD_RAISE, Screen::Aspect())}); });
}

class PanelShapes : public EngineTest {
protected:
    Rect PanelAfterAStartAt(Vec2 shape) {
        m_engine->SetScreenSize(shape);
        Build(BuildRewardPanel);
        Run(1);
        return Find("Reward/Panel").WorldRect();
    }
    Object& Find(const std::string& path) { return *Scenes::Find("SceneTest")->Top().Child(0).Find(path); }
};

// A change of shape lays the panel out as a start at the new shape does, its step included, with no code of its own
// for the change: to 21:9 and back, across the step's edge, to 4:3 and from it.
TEST_F(PanelShapes, APanelOfTheGuideFollowsAChangeOfShapeWithNoCodeOfItsOwn) {
    const std::vector<Vec2> shapes{{2520, 1080}, {1920, 1080}, {2268, 1080}, {2260, 1080}, {1440, 1080}, {2520, 1080}};
    std::vector<Rect> started;
    for (const Vec2 shape : shapes) {
        started.push_back(PanelAfterAStartAt(shape));
        Scenes::Unload(*Scenes::Find("SceneTest"));
        Step();
    }
    m_engine->SetScreenSize({1920, 1080});
    Build(BuildRewardPanel);
    Run(1);
    for (std::size_t at = 0; at < shapes.size(); ++at) {
        m_engine->SetScreenSize(shapes[at]);
        const Rect changed = Find("Reward/Panel").WorldRect();
        EXPECT_LT(Distance(changed.min, started[at].min) + Distance(changed.max, started[at].max), 1e-3f)
            << shapes[at].x << "x" << shapes[at].y;
    }
    EXPECT_NEAR(Find("Reward/Panel").AnchoredPosition().y, 40, 1e-4f);
}

} // namespace
} // namespace Quorvel::Casino
