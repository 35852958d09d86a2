/*
 * Tests the moving parts of the prize pages by themselves: the switch that swaps two items and the
 * lights of the wheels. Each test builds a bare canvas with just the objects its component needs,
 * then lets time pass with Step and Run and reads the component's state and the objects'
 * transparency or position. The checks depend on timing, so changing a duration in a component may
 * call for other waits here.
 */
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "kit/elements.h"
#include "prizes/shared/switch_items.h"
#include "prizes/wheel/light_ring.h"
#include "prizes/wheel/wheel_frame_lights_script.h"
#include "prizes/wheel/wheel_lights_script.h"
#include "support/game_fixture.h"

#include <fmt/format.h>

namespace Quorvel::Casino::Prizes {
namespace {

using PrizePartsTest = GameTest;

TEST_F(PrizePartsTest, TheSwitchRefusesPressesWhileItJumps) {
    // Held outside the lambda because the component is created inside Build but used until the end
    // of the test.
    Ref<SwitchItems> items;
    int forward = 0;
    Build([&](Object& canvas) {
        SwitchItems& switchItems = canvas.Add<SwitchItems>();
        items = switchItems;
        switchItems.m_item1 = AddGroup(canvas, "Lucky", SwitchItems::ITEM1_DEFAULT_LOCAL_POS, {100, 100});
        switchItems.m_item2 = AddGroup(canvas, "Royal", SwitchItems::ITEM2_DEFAULT_LOCAL_POS, {100, 100});
        switchItems.m_btnSwitchItems = AddGroup(canvas, "Switch", {0, 0}, {100, 100}).Add<Button>();
        switchItems.onItem2Forward.Connect(switchItems, [&forward] { ++forward; });
    });
    Step();
    items->Switch();
    EXPECT_FALSE(items->IsSwitchInteractable());
    Run(0.2f);
    // This press comes 0.2 s into the jump and must be dropped. If it counted, item 0 would be
    // active again below.
    items->Switch();
    EXPECT_EQ(items->ActiveItem(), 1);
    Run(0.3f);
    EXPECT_TRUE(items->IsSwitchInteractable());
    // The items have traded places: the second stands where the first began, and the first has
    // shrunk to the size of the back item.
    EXPECT_EQ(items->m_item2->LocalPosition(), SwitchItems::ITEM1_DEFAULT_LOCAL_POS);
    EXPECT_FLOAT_EQ(items->m_item1->Scale().x, SwitchItems::ITEM_SCALE_MIN);
    // The front item is drawn over the back one.
    EXPECT_GT(items->m_item2->SiblingIndex(), items->m_item1->SiblingIndex());

    // The lock set from outside works apart from the jump's own: here nothing is moving, and the
    // switch is still refused until it is released.
    items->SetSwitchInteractable(false);
    EXPECT_FALSE(items->IsSwitchInteractable());
    items->SetSwitchInteractable(true);
    items->Switch();
    Run(0.5f);
    EXPECT_EQ(items->ActiveItem(), 0);
    // Two switches were accepted, but only the first brought item 2 forward, so the signal came
    // once.
    EXPECT_EQ(forward, 1);
}

struct Ring {
    std::vector<Ref<Object>> bulbs;
};

Ring AddRing(Object& canvas, const char* name, int count) {
    Ring ring;
    Object& group = AddGroup(canvas, name, {0, 0});
    // The bulbs all lie at one point, since these tests look at their transparency and never at
    // their position.
    for (int i = 0; i < count; ++i) ring.bulbs.push_back(AddGroup(group, fmt::format("Bulb{}", i), {0, 0}));
    return ring;
}

TEST_F(PrizePartsTest, TheFrameLightsLapOnceAndThenRest) {
    Ref<WheelFrameLightsScript> lights;
    Build([&](Object& canvas) {
        lights = canvas.Add<WheelFrameLightsScript>();
        // Both wheels get a full ring, so that a style set on one can be seen to leave the other
        // alone.
        for (int wheel = 0; wheel < 2; ++wheel) lights->rings[wheel].bulbs = AddRing(canvas, "Ring", 8).bulbs;
    });
    Step();
    LightRing& ring = lights->rings[0];
    lights->SetLightsAnimationStyleById(0, WheelFrameLightsScript::Circle_Fast, false);
    // Each bulb lights in ring order, one every 0.025 s.
    std::vector<int> order;
    // The lap takes about 0.2 s, eight bulbs at 0.025 s. The limit of 60 frames ends the loop if a
    // bulb never lights, and the comparison below then fails.
    for (int frame = 0; frame < 60 && order.size() < 8; ++frame) {
        Step();
        // A bulb is noted only the first time it is seen fully lit, so one that stays lit over
        // several frames counts once.
        for (int i = 0; i < 8; ++i)
            if (ring.bulbs[i]->Alpha() == 1 && std::ranges::find(order, i) == order.end()) order.push_back(i);
    }
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    Run(1);
    // The lap was asked for on wheel 0 alone: it falls back to its default style, while wheel 1
    // still has none.
    EXPECT_EQ(lights->CurrentStyle(0), WheelFrameLightsScript::defaultStyle[0]);
    EXPECT_EQ(lights->CurrentStyle(1), WheelFrameLightsScript::None);

    // One light at a time, never the same twice running
    int last = -1;
    for (int pass = 0; pass < 40; ++pass) {
        Run(0.5f);
        // Stays -1 if no bulb has the exact transparency of this style, which tells a lit bulb
        // from a dark one.
        int lit = -1;
        for (int i = 0; i < 8; ++i)
            if (ring.bulbs[i]->Alpha() == WheelFrameLightsScript::ALPHA_ONE_LIGHT_RANDOM) lit = i;
        ASSERT_NE(lit, -1);
        // The first pass has nothing to compare with.
        if (last != -1) EXPECT_NE(lit, last);
        last = lit;
    }
    // A spin's slow turn-off leaves the frame dark until the screen asks for the default again.
    lights->SetLightsAnimationStyleById(0, WheelFrameLightsScript::SlowTurnOff, false);
    // Long enough for the fade to end. Unlike the fast lap, this style must not give way to the
    // default by itself.
    Run(3);
    for (const Ref<Object>& bulb : ring.bulbs) EXPECT_EQ(bulb->Alpha(), 0);
    EXPECT_EQ(lights->CurrentStyle(0), WheelFrameLightsScript::SlowTurnOff);
}

TEST_F(PrizePartsTest, ASingleRingEndsOnlyItsOwnFades) {
    Ref<WheelLightsScript> lights;
    Ref<Object> other;
    Build([&](Object& canvas) {
        lights = canvas.Add<WheelLightsScript>();
        lights->ring.bulbs = AddRing(canvas, "Ring", 6).bulbs;
        other = AddGroup(canvas, "Other", {0, 0});
    });
    Run(0.5f);
    EXPECT_EQ(lights->CurrentStyle(), WheelLightsScript::Basic);
    // A fade on an object outside the ring, long enough to be still running at the checks.
    // Changing the ring's style has to end the fades of its own bulbs without touching this one.
    const Tween fade = TweenAlpha(*other, 0, 10);
    lights->RequestStyle(WheelLightsScript::Circle);
    Step(2);
    EXPECT_EQ(lights->CurrentStyle(), WheelLightsScript::Circle);
    EXPECT_TRUE(fade.IsPlaying());
    // IsPlaying would miss a fade that was pushed ahead. After so short a time of its 10 s the
    // object must still be mostly visible.
    EXPECT_GT(other->Alpha(), 0.5f);
    // After its lap and a rest it goes dark.
    Run(4);
    // Here the lap ends in no style at all, whereas the frame lights go back to their default.
    EXPECT_EQ(lights->CurrentStyle(), WheelLightsScript::None);
}

} // namespace
} // namespace Quorvel::Casino::Prizes
