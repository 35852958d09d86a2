#include "challenges/royal_pass/screen/progress_bar_check_point.h"
#include "challenges/royal_pass/screen/royal_pass_controller.h"
#include "challenges/royal_pass/screen/royal_pass_item.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"
#include "kit/faced_button.h"
#include "support/game_fixture.h"

namespace Quorvel::Casino {
namespace {

class RoyalPassLayout : public GameTest, public testing::WithParamInterface<Vec2> {
protected:
    RoyalPassLayout() : GameTest(GetParam()) {}
};

/// Every visible picture or text under `root`, with its path.
void Gather(const Object& root, std::vector<const Object*>& parts) {
    if (!root.IsActiveSelf() || root.Alpha() <= 0) return;
    if (root.Find<Graphic>()) parts.push_back(&root);
    for (int i = 0; i < root.ChildCount(); ++i) Gather(root.Child(i), parts);
}

// At 52 the progress stands just past the third checkpoint, between the free track's claim buttons above and the royal
// cards below: the marker with the cup and the level covers no checkpoint, no card and no button, and every step's
// cards lie within the view.
TEST_P(RoyalPassLayout, TheProgressMarkerCoversNoCheckpointCardOrButton) {
    The::Data().royalPassProgress = 52;
    Scene* scene = Scenes::Load("SceneRoyalPass");
    Run(2);
    const RoyalPassController& pass = *scene->Top().FindInChildren<RoyalPassController>();
    std::vector<const Object*> marker;
    Gather(*pass.progressTrophy, marker);
    ASSERT_GE(marker.size(), 2u) << "the plate and its level";

    std::vector<const Object*> others;
    for (const auto& point : pass.progressBarCheckPoints) Gather(point->Owner(), others);
    for (const auto& item : pass.items)
        for (const RoyalPassItem::Track* track : {&item->free, &item->premium}) {
            if (!track->content->IsActiveInHierarchy()) continue;
            others.push_back(track->content->Find("Body"));
            if (track->btnClaim->Owner().IsActiveSelf()) others.push_back(&track->btnClaim->Owner());
        }
    ASSERT_GT(others.size(), 100u);
    for (const Object* part : marker)
        for (const Object* other : others)
            EXPECT_FALSE(part->WorldRect().Overlaps(other->WorldRect())) << part->Path() << " over " << other->Path();

    const Rect view = pass.scrollRect->Owner().WorldRect();
    for (const auto& item : pass.items)
        for (const RoyalPassItem::Track* track : {&item->free, &item->premium}) {
            const Object* body = track->content->Find("Body");
            EXPECT_GE(body->WorldRect().min.y, view.min.y - 0.001f) << body->Path();
            EXPECT_LE(body->WorldRect().max.y, view.max.y + 0.001f) << body->Path();
        }
}

INSTANTIATE_TEST_SUITE_P(Shapes, RoyalPassLayout, SCREEN_SHAPES, ShapeName);

} // namespace
} // namespace Quorvel::Casino
