#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/visibility_watcher.h"
#include "support/engine_fixture.h"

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
    Drag(object, {600, 0}, 1);
    EXPECT_EQ(log, "edxbmun");
}

TEST_F(Touch, WhatLiesOnTopTakesTheTouch) {
    Object& button = AddCounted(canvas);
    Image& cover = canvas.AddChild("Cover").Stretch().Add<Image>();
    cover.SetColor(CLEAR);
    EXPECT_EQ(ClicksOfATap(button), 0);
    button.Add<Canvas>(1, true);
    EXPECT_EQ(ClicksOfATap(button), 1);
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

    Drag(button, {-200, 50});
    EXPECT_EQ(clicks, 0);
    Run(3);
    EXPECT_LT(content.AnchoredPosition().x, -400);
    EXPECT_EQ(content.AnchoredPosition().y, 0);
    EXPECT_EQ(ClicksOfATap(button), 0) << "it is outside the mask";

    Vec2 reported{-1, -1};
    scroll.onValueChanged.Connect(view, [&](Vec2 share) { reported = share; });
    scroll.SetNormalizedPosition(Axis::Horizontal, 1);
    Step();
    EXPECT_EQ(reported.x, 1);
    Drag(view, {-250, 0});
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
    EXPECT_EQ(log, "vivi");
    EXPECT_FALSE(watcher.IsVisible());
}

} // namespace
} // namespace Quorvel
