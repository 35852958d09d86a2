/*
 * Plays taps, drags and keys to a small canvas and checks which object hears of them and in what
 * order. The fixture's buttons share one click counter, which a tap reads and sets back to zero,
 * so that each check counts only its own clicks. Further tests cover scrolling, the events of
 * coming into view and leaving it, and a map of the screen that must agree with the live search
 * for the object at a point.
 */
#include "engine/scene/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/visibility_watcher.h"
#include "support/engine_fixture.h"

#include <set>

namespace Quorvel {
namespace {

struct Touch : EngineTest {
    Object& AddCounted(Object& parent) {
        Object& object = parent.AddChild("Button").SetSize({200, 100});
        object.Add<Button>().onClick.Connect(canvas, [this] { ++clicks; });
        return object;
    }
    int ClicksOfATap(const Object& object) {
        Tap(object);
        return std::exchange(clicks, 0);
    }

    Object& canvas = Build();
    int clicks = 0;
};

TEST_F(Touch, EventsComeInAFingersOrder) {
    std::string log;
    Object& object = canvas.AddChild("Target").SetSize({400, 400});
    EventTrigger& t = object.Add<EventTrigger>();
    // Each event adds its own letter to the log, so one string shows both which events came and
    // their order.
    for (auto [event, mark] : {std::pair{&t.onEnter, 'e'},
                               {&t.onDown, 'd'},
                               {&t.onBeginDrag, 'b'},
                               {&t.onDrag, 'm'},
                               {&t.onUp, 'u'},
                               {&t.onClick, 'c'},
                               {&t.onDrop, 'p'},
                               {&t.onEndDrag, 'n'},
                               {&t.onExit, 'x'}})
        event->Connect(object, [&log, mark] { log += mark; });
    Tap(object);
    EXPECT_EQ(std::exchange(log, {}), "educx");
    Drag(object, {100, 0}, 2);
    EXPECT_EQ(std::exchange(log, {}), "edbmmucpnx");
    // A drag of 600 leaves the 400 wide object wherever it starts. The exit then comes before the
    // drag begins, and there is no click or drop, but up and the end of the drag still reach the
    // object.
    Drag(object, {600, 0}, 1);
    EXPECT_EQ(log, "edxbmun");
}

TEST_F(Touch, WhatLiesOnTopTakesTheTouch) {
    Object& button = AddCounted(canvas);
    Image& cover = canvas.AddChild("Cover").Stretch().Add<Image>();
    cover.SetColor(CLEAR);
    EXPECT_EQ(ClicksOfATap(button), 0);
    // A canvas with its own sorting lifts the button over the cover, though the cover was added
    // later.
    button.Add<Canvas>(1, true);
    EXPECT_EQ(ClicksOfATap(button), 1);
    // Puts the button back under the cover, so the next tap can only succeed because the cover
    // lets it through.
    button.Get<Canvas>().SetOverrideSorting(false);
    cover.SetBlocksInput(false);
    EXPECT_EQ(ClicksOfATap(button), 1);

    canvas.SetInteractable(false);
    EXPECT_EQ(ClicksOfATap(button), 0);
    canvas.SetInteractable(true).GetScene().SetHidden(true);
    EXPECT_EQ(ClicksOfATap(button), 0);
    Input::PostKey(Key::Back);
    Step();
    EXPECT_FALSE(cover.KeyPressed(Key::Back));
    // There is no Step in between, so this is the same key press, which was only kept from objects
    // of the hidden scene.
    canvas.GetScene().SetHidden(false);
    EXPECT_TRUE(cover.KeyPressed(Key::Back));
}

TEST_F(Touch, AScrollViewTakesTheDragFromItsButtonsGlidesAndSpringsBack) {
    Object& view = Instantiate(canvas, [](Object& parent) -> Object& {
        Object& object = parent.AddChild("View").SetSize({600, 200});
        object.Add<Mask>();
        object.Add<ScrollView>(Axis::Horizontal).content =
            object.AddChild("Content").Dock(Edge::LEFT).SetSize({3000, 200});
        return object;
    });
    ScrollView& scroll = view.Get<ScrollView>();
    Object& content = *scroll.content;
    Object& button = AddCounted(content).Anchor(Edge::LEFT, {300, 0});
    EXPECT_EQ(ClicksOfATap(button), 1);

    // The finger goes down on the button, but the view takes over the drag, so no click follows.
    // The 50 upwards must not move the content, as the view scrolls along one axis.
    Drag(button, {-200, 50});
    EXPECT_EQ(clicks, 0);
    Run(3);
    // The finger moved only 200; the rest is the glide after it was lifted.
    EXPECT_LT(content.AnchoredPosition().x, -400);
    EXPECT_EQ(content.AnchoredPosition().y, 0);
    EXPECT_EQ(ClicksOfATap(button), 0) << "it is outside the mask";

    Vec2 reported{-1, -1};
    scroll.onValueChanged.Connect(view, [&](Vec2 share) { reported = share; });
    // The far end lies at 600 - 3000 = -2400, the view's width less the content's.
    scroll.SetNormalizedPosition(Axis::Horizontal, 1);
    Step();
    EXPECT_EQ(reported.x, 1);
    Drag(view, {-250, 0});
    // The content can be pulled more than 50 past its end while dragged, and must then return to
    // -2400.
    EXPECT_LT(content.AnchoredPosition().x, -2450);
    Run(2);
    EXPECT_NEAR(content.AnchoredPosition().x, -2400, 0.01f);
}

TEST_F(Touch, AWatcherHearsOfItsObjectComingIntoViewAndLeavingIt) {
    Object& object = canvas.AddChild("Watched").SetSize({200, 100});
    object.Add<Image>();
    VisibilityWatcher& watcher = object.Add<VisibilityWatcher>();
    std::string log;
    watcher.onBecameVisible.Connect(canvas, [&log] { log += 'v'; });
    watcher.onBecameInvisible.Connect(canvas, [&log] { log += 'i'; });
    Step(2);
    EXPECT_TRUE(watcher.IsVisible());
    object.At({4000, 0});
    Step(2);
    EXPECT_FALSE(watcher.IsVisible());
    object.At({0, 0});
    Step();
    object.SetActive(false);
    Step();
    // In turn: seen at first, moved out of view, moved back, switched off. Switching an object off
    // counts as leaving the view.
    EXPECT_EQ(log, "vivi");
    EXPECT_FALSE(watcher.IsVisible());
}

// The map that a search of the screen uses must find at every point what a touch would.
TEST_F(Touch, AMapOfTheScreenFindsWhatATouchWould) {
    Object& panel = canvas.AddChild("Panel").SetSize({900, 700}).At({-300, 0}).SetRotation(20);
    panel.Add<Image>();
    for (int i = 0; i < 3; ++i) AddCounted(panel).At({-250 + 250.f * i, 200});
    AddCounted(panel).At({0, -100}).SetScale({0, 1}); // Flat: never hit.

    // A masked view with content beyond its edges, and a masked view inside it.
    Object& view = canvas.AddChild("View").SetSize({600, 400}).At({500, -150});
    view.Add<Mask>();
    Object& content = view.AddChild("Content").SetSize({1400, 300});
    // The view shows x -300 to 300 of the content. The buttons are 200 wide, so those at -360,
    // -120, 120 and 360 show at least in part, while those at -600 and 600 end at -500 and start
    // at 500.
    for (int i = 0; i < 6; ++i) AddCounted(content).At({-600 + 240.f * i, 0});
    Object& inner = content.AddChild("Inner").SetSize({150, 150}).At({0, 120});
    inner.Add<Mask>();
    AddCounted(inner).SetSize({400, 80}).Rotate(-35);
    content.AddChild("Nothing").Add<Mask>(); // Of no size, so all below it is out of reach.
    AddCounted(content.Child("Nothing")).SetSize({300, 300});

    // What lets the touch through, and a layer that is switched off or drawn over the rest.
    Object& through = canvas.AddChild("Through").SetSize({500, 500}).At({500, 300}).SetBlocksInput(false);
    AddCounted(through);
    Object& off = canvas.AddChild("Off").SetSize({300, 300}).At({-700, -350});
    off.Add<Canvas>(5, true).SetEnabled(false);
    AddCounted(off);
    Object& top = canvas.AddChild("Top").SetSize({500, 200}).At({150, -300});
    top.Add<Canvas>(3, true);
    AddCounted(top).SetSize({500, 200});
    Step();

    const HitMap map = Input::MapHits();
    // A tenth larger than the screen, so that points just outside its edges are compared as well.
    const Vec2 size = Screen::WorldSize() * 1.1f;
    std::set<const Object*> found;
    for (float x = -0.5f; x <= 0.5f; x += 1.f / 160)
        for (float y = -0.5f; y <= 0.5f; y += 1.f / 90) {
            const Vec2 point = size * Vec2{x, y};
            ASSERT_EQ(map.ObjectAt(point), Input::ObjectAt(point)) << point.x << ", " << point.y;
            found.insert(Input::ObjectAt(point));
        }
    // Nothing, the panel and its three buttons, the four buttons seen in the view, the one in the inner view and the
    // top layer's; none of those that are switched off, let the touch through or lie in a mask of no size.
    EXPECT_EQ(found.size(), 11U);
    EXPECT_TRUE(found.contains(&inner.Child(0)) && found.contains(&top.Child(0)));
    EXPECT_FALSE(found.contains(&through.Child(0)));
    EXPECT_FALSE(found.contains(&off.Child(0)));
    EXPECT_FALSE(found.contains(&content.Child("Nothing").Child(0)));
}

} // namespace
} // namespace Quorvel
