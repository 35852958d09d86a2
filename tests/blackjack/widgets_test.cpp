/*
 * Builds small scenes in code, runs them frame by frame and checks the Blackjack table's widgets
 * by the state they leave there. A callback given to Build makes the objects and stores a pointer
 * to the widget, which is dereferenced once Build has returned; Step and Run then let time pass,
 * and Tap stands in for the player. A second fixture does the same for the turn timer. Expected
 * times and positions follow from the sizes and settings in each scene, so a change to one means
 * working out the other again.
 */
#include "blackjack/table/bars.h"
#include "blackjack/table/helper.h"
#include "blackjack/table/widgets.h"
#include "kit/palette.h"
#include "support/engine_fixture.h"

namespace Quorvel::Casino::Blackjack {
namespace {

struct BlackjackWidgets : EngineTest {};

// The label starts empty, so the text found after one frame was put there by the widget. The
// callback is handed over after that, and the three frames that follow would show a price reported
// on each frame as three entries instead of one.
TEST_F(BlackjackWidgets, ThePriceShowsFromTheFirstFrameAndReachesTheCallbackOnce) {
    CustomIAPButtonBlackjack* found = nullptr;
    Build([&found](Object& canvas) {
        Object& button = canvas.AddChild("Buy").SetSize({300, 100});
        button.AddChild("Price").SetSize({200, 60}).Add<Label>("");
        found = &button.Add<CustomIAPButtonBlackjack>();
    });
    CustomIAPButtonBlackjack& price = *found;
    Step();
    EXPECT_EQ(price.PriceText()->Text(), "11.99 €");
    std::vector<std::string> heard;
    price.UpdateButton([&heard](const std::string& text) { heard.push_back(text); });
    Step(3);
    EXPECT_EQ(heard, std::vector<std::string>{"11.99 €"});
}

// Before the first choice Selected is -1. A choice makes the selector a child of the chosen
// button, and half a second is enough for it to be at scale 1 there.
TEST_F(BlackjackWidgets, TheSelectorMovesOnlyForANewChoice) {
    RadioButtonGroupBlackjack* found = nullptr;
    Build([&found](Object& canvas) {
        auto& made = canvas.AddChild("Group").Add<RadioButtonGroupBlackjack>();
        for (const char* name : {"A", "B"})
            made.buttons.push_back(canvas.AddChild(name).SetSize({100, 100}).At({name[0] == 'A' ? -200.f : 200.f, 0}));
        made.selector = canvas.AddChild("Selector").SetSize({120, 120});
        found = &made;
    });
    RadioButtonGroupBlackjack& group = *found;
    Step();
    EXPECT_EQ(group.Selected(), -1);
    group.Select(1);
    Run(0.5f);
    EXPECT_EQ(group.selector->Parent(), group.buttons[1].Get());
    EXPECT_EQ(group.selector->Scale().x, 1);
    group.Select(1); // The same choice again moves nothing.
    // One frame, not half a second: a move started afresh would still be under way here, and its
    // scale could show it.
    Step();
    EXPECT_EQ(group.selector->Scale().x, 1);
    group.Select(0);
    Run(0.5f);
    EXPECT_EQ(group.selector->Parent(), group.buttons[0].Get());
}

// SetActive signals a real change and nothing else. The tap makes the first change,
// SetActive(true) on a switch that is already on adds none, and SetActive(false) makes the second.
TEST_F(BlackjackWidgets, ASwitchTogglesOnATapAndOnlyWhenTheStateDiffers) {
    SwitchBlackjack* found = nullptr;
    Build([&found](Object& canvas) {
        Object& object = canvas.AddChild("Switch").SetSize({160, 80});
        found = &object.Add<SwitchBlackjack>();
        found->knob = object.AddChild("Knob").SetSize({60, 60});
    });
    SwitchBlackjack& toggle = *found;
    Object& object = toggle.Owner();
    Object& knob = *toggle.knob;
    int changes = 0;
    toggle.onChanged.Connect(object, [&changes](bool) { ++changes; });
    Step();
    Tap(object);
    Run(0.3f);
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_EQ(knob.AnchoredPosition().x, toggle.travel);
    toggle.SetActive(true);
    EXPECT_EQ(changes, 1);
    toggle.SetActive(false);
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_EQ(changes, 2);
}

TEST_F(BlackjackWidgets, AButtonsFaceIsBackInPlaceAfterATap) {
    CustomButtonBlackjack* found = nullptr;
    Build([&found](Object& canvas) {
        Object& object = canvas.AddChild("Button").SetSize({200, 100});
        object.Add<Button>();
        found = &object.Add<CustomButtonBlackjack>();
        found->content = object.AddChild("Face").SetSize({200, 100});
    });
    CustomButtonBlackjack& custom = *found;
    Object& object = custom.Owner();
    Object& face = *custom.content;
    Step();
    Tap(object);
    Step();
    EXPECT_FALSE(custom.IsDown());
    EXPECT_EQ(face.AnchoredPosition().y, 0);
}

TEST_F(BlackjackWidgets, TheButtonsShineCrossesOnlyWhileTheButtonCanBePressedAndIsNotHeldDown) {
    ButtonShineBlackjack* found = nullptr;
    CustomButtonBlackjack* custom = nullptr;
    Build([&](Object& canvas) {
        Object& object = canvas.AddChild("Deal").SetSize({200, 100});
        object.Add<Button>();
        custom = &object.Add<CustomButtonBlackjack>();
        custom->content = object.AddChild("Face").SetSize({200, 100});
        found = &object.Add<ButtonShineBlackjack>();
        found->shine = object.AddChild("Shine").SetSize({100, 120});
    });
    ButtonShineBlackjack& shine = *found;
    Object& light = *shine.shine;
    // It waits just past the left side of the face: (200 + 100) / 2.
    EXPECT_EQ(light.LocalPosition().x, -150);
    // Steps through the given time at 60 frames a second and returns the tenth of a second in
    // which each crossing began, counted from the start of the call.
    const auto crossings = [&](float seconds) {
        std::vector<int> tenths;
        bool crossing = false;
        // exchange stores this frame's state and returns the last one's, and && evaluates its left
        // side first, so an entry is made just on the frame where the light leaves its rest at
        // -150. Frames 276 to 281 all give 46, a start at 4.6 s.
        for (int frame = 0; frame < seconds * 60; ++frame, Step())
            if (!std::exchange(crossing, light.LocalPosition().x > -149) && crossing) tenths.push_back(frame / 6);
        return tenths;
    };
    // A second, then 0.6 s across and three at rest.
    EXPECT_EQ(crossings(7.5f), (std::vector{10, 46}));
    EXPECT_EQ(light.LocalPosition().x, -150);
    // A crossing that falls due while the button is out of play is left out, and the rest after it kept.
    shine.Owner().Get<Button>().SetInteractable(false);
    EXPECT_TRUE(crossings(1).empty());
    shine.Owner().Get<Button>().SetInteractable(true);
    // The crossing due at 8.2 s fell in the disabled second, from 7.5 s to 8.5 s. It used up no
    // 0.6 s, only the three seconds of rest after it, so the next one starts at 11.2 s, 2.7 s into
    // this stretch.
    EXPECT_EQ(crossings(3.7f), (std::vector{27}));
}

// The icon is judged after 2 s of showing and 1 s of hiding, when its alpha has settled. With
// true, ShowNotification also puts an object named Notice under noticeParent, here the canvas, and
// removes it once its display time is over.
TEST_F(BlackjackWidgets, TheNotificationIconEndsShownAndHides) {
    ButtonNotificationBlackjack* found = nullptr;
    Build([&found](Object& canvas) {
        Object& object = canvas.AddChild("Button").SetSize({200, 100});
        found = &object.Add<ButtonNotificationBlackjack>();
        found->icon = object.AddChild("Icon").SetSize({40, 40});
        found->noticeParent = canvas;
    });
    ButtonNotificationBlackjack& notification = *found;
    Step();
    notification.ShowNotification(false);
    Run(2);
    EXPECT_EQ(notification.icon->Alpha(), 1);
    notification.HideNotification();
    Run(1);
    EXPECT_EQ(notification.icon->Alpha(), 0);
    notification.messageTranslationID = "New!";
    notification.ShowNotification(true);
    Step();
    Object* notice = notification.noticeParent->Find("Notice");
    ASSERT_TRUE(notice);
    EXPECT_LT(notice->WorldPosition().y, notification.Owner().WorldPosition().y);
    Run(notification.bubbleDisplayLength + 0.1f);
    EXPECT_FALSE(notification.noticeParent->Find("Notice"));
}

TEST_F(BlackjackWidgets, TheSeatButtonsCopyMorphsItsIconToTheNextFaceAndHidesAgain) {
    MultihandAnimatedBtn* found = nullptr;
    Build([&found](Object& canvas) {
        Object& root = canvas.AddChild("Morph").SetSize({110, 110});
        found = &root.Add<MultihandAnimatedBtn>();
        for (std::size_t face = 0; face < 3; ++face)
            found->faces[face] = root.AddChild("Face" + std::to_string(face)).SetSize({110, 110}).Add<Image>();
        found->iconMain = root.AddChild("IconMain").SetSize({55, 55});
        found->mask = found->iconMain->AddChild("Mask").SetSize({55, 55});
        found->icon = found->mask->AddChild("Icon").SetSize({55, 55}).Add<Image>();
        // One look per face, in the order of faces: angle, mask height and colour. Add uses entry
        // 0, Remove entry 1 and Cancel entry 2. A mask 11 high over an icon of 55 leaves a strip
        // of it.
        found->looks = {MultihandAnimatedBtn::Look{0, 55, Palette::IVORY},
                        MultihandAnimatedBtn::Look{0, 11, Palette::IVORY},
                        MultihandAnimatedBtn::Look{45, 55, Palette::GOLD}};
    });
    MultihandAnimatedBtn& morph = *found;
    Object& root = morph.Owner();
    Step();
    EXPECT_EQ(root.Alpha(), 0); // Hidden until a face changes.
    struct Case {
        MultihandAnimatedBtn::Type from, to;
        float height;
        int face;
    };
    using Type = MultihandAnimatedBtn::Type;
    float turned = 0;
    for (const Case& c : {Case{Type::Add, Type::Cancel, 55, 2}, Case{Type::Cancel, Type::Add, 55, 0},
                          Case{Type::Add, Type::Remove, 11, 1}, Case{Type::Remove, Type::Add, 55, 0}}) {
        morph.ChangeBtn(c.from, c.to);
        Run(0.03f);
        EXPECT_EQ(root.Alpha(), 1);
        EXPECT_TRUE(morph.IsPlaying());
        Run(0.2f);
        EXPECT_EQ(root.Alpha(), 0);
        EXPECT_FALSE(morph.IsPlaying());
        EXPECT_FLOAT_EQ(morph.mask->Size().y, c.height);
        EXPECT_EQ(morph.faces[std::size_t(c.face)]->Alpha(), 1);
        for (int other = 0; other < 3; ++other)
            if (other != c.face) EXPECT_EQ(morph.faces[std::size_t(other)]->Alpha(), 0);
        // The icon only ever turns forward: the cross and back to the plus make one quarter turn.
        turned = morph.iconMain->Rotation();
        // Each change starts from the angle of the face it leaves, not from where the last one
        // stopped. Add to Cancel turns from 0 to 45, Cancel to Add from 45 on to 90, and the next
        // change from Add begins at 0 again.
        const float start = c.from == Type::Cancel ? 45.f : 0.f;
        const float expected = start + (c.from == Type::Cancel || c.to == Type::Cancel ? 45.f : 0.f);
        EXPECT_NEAR(turned, expected, 0.01f);
    }
}

TEST_F(BlackjackWidgets, TheTableKeepsInsideTheSafeAreaAtTheSidesOnly) {
    HelperBlackjack* found = nullptr;
    Build([&found](Object& canvas) {
        found = &canvas.AddChild("Helper").Add<HelperBlackjack>();
        found->canvas = canvas;
        found->popups = canvas.AddChild("Popups");
        found->safeAreaTransforms.push_back(canvas.AddChild("Content").Stretch());
        found->safeAreaTransforms.push_back(canvas.AddChild("TopBar").StretchAcross(Edge::TOP, 130));
    });
    HelperBlackjack& helper = *found;
    Object& content = *helper.safeAreaTransforms[0];
    Object& top = *helper.safeAreaTransforms[1];
    const Vec2 screen = Screen::Size();
    const Vec2 topMin = top.AnchorMin(), topMax = top.AnchorMax();
    Step();
    // A desktop has no insets: everything keeps the whole screen.
    EXPECT_EQ(content.AnchorMin(), Vec2(0, 0));
    EXPECT_EQ(content.AnchorMax(), Vec2(1, 1));
    EXPECT_EQ(top.AnchorMin(), topMin);
    // Side insets move the left and right edges in; top and bottom insets change nothing.
    helper.safeArea = [screen] { return Rect{{screen.x * 0.05f, 40}, {screen.x * 0.9f, screen.y - 60}}; };
    Step();
    EXPECT_FLOAT_EQ(content.AnchorMin().x, 0.05f);
    // The rectangle holds two corners, not a corner and a size, so 0.9 of the width is the right
    // edge itself. The vertical insets of 40 and 60 must leave y at 0 and 1.
    EXPECT_FLOAT_EQ(content.AnchorMax().x, 0.9f);
    EXPECT_EQ(content.AnchorMin().y, 0);
    EXPECT_EQ(content.AnchorMax().y, 1);
    EXPECT_FLOAT_EQ(top.AnchorMin().x, 0.05f);
    EXPECT_EQ(top.AnchorMin().y, topMin.y);
    EXPECT_EQ(top.AnchorMax().y, topMax.y);
    helper.safeArea = [screen] { return Rect{{0, 0}, screen}; };
    Step();
    // With the insets gone the first anchors come back, so the margins must not be worked out from
    // anchors that were already narrowed.
    EXPECT_EQ(content.AnchorMin(), Vec2(0, 0));
    EXPECT_EQ(content.AnchorMax(), Vec2(1, 1));
}

} // namespace
} // namespace Quorvel::Casino::Blackjack

namespace Quorvel::Casino::Blackjack {
namespace {

// Make builds a turn of 10 s that alerts when 3 s are left, with one image segment for each size.
// The order of the sizes matters, because the timer empties timerParts from the first one on.
struct BlackjackTimer : EngineTest {
    TimerBlackjack& Make(std::vector<Vec2> sizes) {
        TimerBlackjack* found = nullptr;
        Build([&](Object& canvas) {
            Object& root = canvas.AddChild("Timer").SetSize({400, 100});
            found = &root.Add<TimerBlackjack>();
            found->textGroup = root.AddChild("Text");
            found->textName = root.Child("Text").AddChild("Name").Add<Label>("");
            for (std::size_t i = 0; i < sizes.size(); ++i)
                found->timerParts.push_back(root.AddChild("Part" + std::to_string(i)).SetSize(sizes[i]).Add<Image>());
            found->time = 10;
            found->alertTime = 3;
        });
        Step();
        return *found;
    }
};

// A segment's share follows its longer side: 30, 20 and 10 out of 60 give 5 s, about 3.3 s and
// about 1.7 s. After 3 s the first is partly empty and the second still full. Without the pause,
// which lasts twice the whole turn, the later checks fall at 6.5 s, 7.5 s and 10.1 s.
TEST_F(BlackjackTimer, TheTurnLastsItsTimeAcrossSegmentsOfEverySizeAndPausesHoldIt) {
    TimerBlackjack& timer = Make({{10, 30}, {20, 10}, {10, 10}}); // Longer sides 30, 20 and 10.
    int timeUps = 0, alerts = 0;
    timer.Run("You", [&timeUps] { ++timeUps; }, [&alerts](float) { ++alerts; });
    Run(3);
    EXPECT_GT(timer.timerParts[0]->FillAmount(), 0); // Half the turn goes to the first segment.
    EXPECT_EQ(timer.timerParts[1]->FillAmount(), 1);
    timer.Pause();
    Run(20);
    EXPECT_EQ(timeUps, 0);
    EXPECT_EQ(alerts, 0);
    timer.Resume();
    Run(3.5f);
    EXPECT_EQ(timer.timerParts[0]->FillAmount(), 0);
    EXPECT_EQ(alerts, 0);
    Run(1);
    EXPECT_EQ(alerts, 1); // Three seconds before the end, once.
    Run(2.6f);
    EXPECT_EQ(timeUps, 1);
    EXPECT_FALSE(timer.IsRunning());
    for (const auto& part : timer.timerParts) EXPECT_EQ(part->FillAmount(), 0);
}

} // namespace
} // namespace Quorvel::Casino::Blackjack
