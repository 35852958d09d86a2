/*
 * Drives small animated widgets frame by frame, at sixty frames a second, and checks what a player
 * would see: positions, scales, alphas, sprites and active states. Make builds a fresh widget and
 * hands it to the test's wiring before the test runs a frame, and TenthsWhen turns a condition
 * into the list of moments at which it becomes true. Such a measurement itself advances the game,
 * so the calls in a test are consecutive stretches of one timeline and cannot be reordered. Some
 * tests also post pointer input or set shared game data, which show in the frames that follow.
 */
#include "core/widgets/animation_base_script.h"
#include "core/widgets/bg_pattern.h"
#include "core/widgets/btn_to_particles_script.h"
#include "core/widgets/cross_promo_glow_script.h"
#include "core/widgets/glint.h"
#include "core/widgets/object_glow_script.h"
#include "core/widgets/press_feedback.h"
#include "core/widgets/pulses.h"
#include "core/widgets/reflection_script.h"
#include "core/widgets/shine_sweep.h"
#include "core/widgets/simple_animation_script.h"
#include "engine/ui/button.h"
#include "engine/ui/input.h"
#include "engine/ui/slider.h"
#include "support/game_fixture.h"

namespace Quorvel::Casino {
namespace {

class WidgetTest : public GameTest {
protected:
    /// A widget on an object of its own, 200 by 100.
    template <class T>
    T& Make(const std::function<void(T&, Object&)>& wire = [](T&, Object&) {}) {
        // Build gives back the canvas, so the widget is looked up again as its first child. The
        // component is added before wire is called, which lets wire set its fields and add further
        // components or children to the same object.
        return Build([&](Object& canvas) {
                   Object& object = canvas.AddChild("Widget").SetSize({200, 100});
                   wire(object.Add<T>(), object);
               })
            .Child(0)
            .template Get<T>();
    }
    /// The seconds, to a tenth, at which the condition begins to hold.
    std::vector<int> TenthsWhen(float seconds, const std::function<bool()>& condition) {
        std::vector<int> tenths;
        bool held = false;
        // The condition is read before each Step, so one that already holds at the call is
        // reported as tenth 0. Only a change from false to true counts, since exchange gives the
        // former value while held takes the new one. Integer division turns frames into tenths:
        // frame 96 gives 16, and so do frames 97 to 101.
        for (int frame = 0; frame < seconds * 60; ++frame, Step())
            if (!std::exchange(held, condition()) && held) tenths.push_back(frame / 6);
        return tenths;
    }
};

TEST_F(WidgetTest, PulsesTurnAtTheirBounds) {
    const Object& fade = Make<EndlessFadeScript>().Owner();
    const Object& warp = Make<EndlessWarpScript>().Owner();
    const Object& glow = Make<GlowAnimation>().Owner();
    // The three widgets share one timeline, so the checks below fall on its frames 1, 60 and 150.
    Step();
    EXPECT_NEAR(glow.Scale().x, 0.9025, 1e-4);
    EXPECT_NEAR(glow.Scale().y, 0.675 + 2.5 * 0.00325, 1e-3);
    Step(59);
    EXPECT_NEAR(warp.Scale().x, 1, 0.04);
    EXPECT_NEAR(glow.Scale().x, 0.95, 0.01);
    Step(90);
    EXPECT_NEAR(fade.Alpha(), 0.75, 0.011);
}

TEST_F(WidgetTest, TheArrowHopsWithoutDrifting) {
    const Object& arrow = Make<ArrowAnimation>().Owner();
    // A minute of hops comes first, so that a small error added at each hop would have grown
    // enough to show. Within the next 0.8 s the arrow must still rise above 49, and in the 0.8 s
    // after that come back to within 0.01 of zero.
    Run(60);
    EXPECT_FALSE(TenthsWhen(0.8f, [&] { return arrow.AnchoredPosition().y > 49; }).empty());
    EXPECT_FALSE(TenthsWhen(0.8f, [&] { return std::abs(arrow.AnchoredPosition().y) < 0.01f; }).empty());
}

TEST_F(WidgetTest, AShineKeepsItsSchedule) {
    struct Case {
        const char* name;
        std::function<void(ShineSweep&)> set;
        std::vector<int> tenths; // When the light leaves its start, over nine seconds.
    };
    // The expected times are first wait, sweep and rest added up. They fit an unset sweep of 0.5 s
    // and an unset rest of 2.5 s: the card's glint repeats every 3 s, the gleam with its 0.6 s
    // sweep every 3.1 s, and the sweep there and back every 3.5 s.
    const Case cases[] = {
        {"the card's glint", [](ShineSweep& shine) { shine.firstWait = 1.6f, shine.fade = true; }, {16, 46, 76}},
        {"two seconds out, two at rest", [](ShineSweep& shine) { shine.duration = shine.rest = 2; }, {0, 40, 80}},
        {"one out, six at rest",
         [](ShineSweep& shine) {
             shine.duration = 1;
             shine.rest = 6;
         },
         {0, 70}},
        {"the button's gleam",
         [](ShineSweep& shine) { shine.firstWait = 1.5f, shine.duration = 0.6f, shine.ease = Ease::Linear; },
         {15, 46, 77}},
        {"there and back", [](ShineSweep& shine) { shine.firstWait = 1.6f, shine.returnSweep = true; }, {16, 51, 86}},
        {"held throughout", [](ShineSweep& shine) { shine.hold = [] { return true; }; }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShineSweep& shine = Make<ShineSweep>([&c](ShineSweep& shine, Object& object) {
            shine.light = object.AddChild("Light");
            shine.to = {300, 0};
            // The case is applied last, so that it can override what is wired here.
            c.set(shine);
        });
        EXPECT_EQ(TenthsWhen(9, [&] { return shine.light->LocalPosition().x > 1; }), c.tenths);
    }
}

TEST_F(WidgetTest, AShineFadesOnItsWayAndRestsUnseenAtItsStart) {
    ShineSweep& shine = Make<ShineSweep>([](ShineSweep& shine, Object&) {
        shine.to = {100, 0};
        shine.fade = true;
    });
    // No light is wired here, and the shine then moves and fades the object it sits on.
    const Object& light = shine.Owner();
    EXPECT_EQ(light.Alpha(), 0);
    // A quarter of a second is half of the sweep, where the light is bright. After 0.6 s in all
    // the sweep is over, and both alpha and position must be back at exactly zero.
    Run(0.25f);
    EXPECT_GT(light.Alpha(), 0.9f);
    Run(0.35f);
    EXPECT_EQ(light.Alpha(), 0);
    EXPECT_EQ(light.LocalPosition(), Vec2(0, 0));
}

TEST_F(WidgetTest, AHeldShineSkipsItsSweepsAndTakesThemUpWhenReleased) {
    bool held = true;
    ShineSweep& shine = Make<ShineSweep>([&held](ShineSweep& shine, Object&) {
        shine.to = {100, 0};
        shine.firstWait = 0.3f;
        // Captured by reference, so the change to held further down reaches the widget while it
        // runs.
        shine.hold = [&held] { return held; };
    });
    // The limit is x 0 itself, so a held shine may not move at all. The second call goes on where
    // the first one ended, and its five seconds leave room for two sweeps 3 s apart.
    const auto sweeps = [&] { return TenthsWhen(5, [&] { return shine.Owner().LocalPosition().x > 0; }); };
    EXPECT_TRUE(sweeps().empty());
    held = false;
    EXPECT_EQ(sweeps().size(), 2u);
}

TEST_F(WidgetTest, EachNamedShineKeepsItsOwnSchedule) {
    // Each builds its shine, which slides from x 0 to x 300, and gives back what slides.
    const auto glow = [this](std::function<void(ObjectGlowScript&)> set) {
        // Building waits until the case runs; built along with the table, the later widgets would
        // already have moved on by the time they were measured. The settings are captured by copy
        // because glow's parameter is gone by then, and the written return type keeps a reference
        // where deduction would try to copy the object.
        return [this, set]() -> const Object& {
            return Make<ObjectGlowScript>([&set](ObjectGlowScript& glow, Object&) {
                       glow.endPosition = {300, 0};
                       set(glow);
                   })
                .Owner();
        };
    };
    const auto reflection = [this](bool quick) {
        return [this, quick]() -> const Object& {
            return *Make<ReflectionScript>([quick](ReflectionScript& script, Object& object) {
                        script.reflectionImage = object.AddChild("Reflection");
                        script.reflectionEnd = {300, 0};
                        script.fasterAnimation = script.longerDelay = quick;
                    }).reflectionImage;
        };
    };
    struct Case {
        const char* name;
        std::function<const Object&()> make;
        std::vector<int> tenths; // When the light leaves its start, over nine seconds.
    };
    // The first wait comes out as half the period: 1.5 s for the usual 3 s, and 2 s when
    // GLOW_DELAY is 4. The delayed glow adds its 1 s to the 1.5 s, so it is first seen at tenth 26
    // and then every 3 s.
    const Case cases[] = {
        {"a one-way glow: at once, after 1.5 s, then every 3 s", glow([](ObjectGlowScript&) {}), {1, 16, 46, 76}},
        {"a one-way piggy bank's glow waits for the first 1.5 s",
         glow([](ObjectGlowScript& glow) { glow.btnPiggyBank = true; }),
         {16, 46, 76}},
        {"a two-way piggy bank's glow still shines at once",
         glow([](ObjectGlowScript& glow) { glow.btnPiggyBank = glow.twoWayEnabled = true; }),
         {1, 31, 61}},
        {"a delayed glow adds its delay to the first wait and skips the one at once",
         glow([](ObjectGlowScript& glow) {
             glow.startDelayed = true;
             glow.GLOW_START_DELAY = 1;
         }),
         {26, 56, 86}},
        {"a slower glow keeps its own period", glow([](ObjectGlowScript& glow) { glow.GLOW_DELAY = 4; }), {1, 21, 61}},
        {"a reflection: two seconds out, two at rest", reflection(false), {0, 40, 80}},
        {"a quick reflection: one out, six at rest", reflection(true), {0, 70}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Object& light = c.make();
        EXPECT_EQ(TenthsWhen(9, [&] { return light.LocalPosition().x > 1; }), c.tenths);
    }
}

TEST_F(WidgetTest, TheRouletteGlowStandsStillThroughTheTutorialAndGoesOnFromWhereItStood) {
    // The flag is set before the widget exists, so that the sweep due at once is already held
    // back.
    The::RouletteData().tutorial = true;
    const Object& light =
        Make<ObjectGlowScriptRoulette>([](ObjectGlowScript& glow, Object&) { glow.endPosition = {300, 0}; }).Owner();
    const auto sweeps = [&](float seconds) { return TenthsWhen(seconds, [&] { return light.LocalPosition().x > 1; }); };
    EXPECT_TRUE(sweeps(2).empty());
    The::RouletteData().tutorial = false;
    // The one at once in the first frame after, then the whole first wait, none of it spent.
    EXPECT_EQ(sweeps(2), (std::vector{1, 16}));
    // Held in the middle of a sweep, it ends that one; let go three seconds later, it still has its whole rest and
    // lead to go, 2.5 s.
    The::RouletteData().tutorial = true;
    // The sweep that left at tenth 16 is still under way when this call begins at 2 s, so the
    // light is away from its start at the first look and counts as 0. No further entry may follow
    // while the tutorial is on.
    EXPECT_EQ(sweeps(3), (std::vector{0}));
    EXPECT_EQ(light.LocalPosition(), Vec2(0, 0));
    The::RouletteData().tutorial = false;
    // The held sweep ended about 2.1 s after the first release, and unhindered the next would have
    // come at about 4.6 s. The 2.5 s between the two are what is still owed here.
    EXPECT_EQ(sweeps(3), (std::vector{25}));
}

TEST_F(WidgetTest, DisablingTheCrossingBarsEndsOnlyTheirOwnTweens) {
    auto& glow = Make<CrossPromoGlowScript>([](auto& script, Object& object) {
        script.glowTop = object.AddChild("Top");
        script.glowBottom = object.AddChild("Bottom");
        script.posRightX = 100;
    });
    // This tween sits on the script's own object and lasts 5 s, far longer than the 1.4 s of the
    // two rounds. If it is no longer playing at the end, switching the script off has stopped more
    // than its own tweens.
    const Tween other = TweenScale(glow.Owner(), 2, 5);
    // The second round shows that the bars can shine again after they have been switched off once.
    for (int round = 0; round < 2; ++round) {
        glow.SetEnabled(true);
        Run(0.5f);
        EXPECT_GT(glow.glowTop->Alpha(), 0.9f);
        glow.SetEnabled(false);
        Run(0.2f);
        EXPECT_EQ(glow.glowTop->Alpha(), 0);
        EXPECT_EQ(glow.glowTop->LocalPosition().x, 0);
    }
    EXPECT_TRUE(other.IsPlaying());
}

TEST_F(WidgetTest, GlintsSweepOnceAndRest) {
    auto& fading = Make<GlowController>([](auto& glint, Object& object) {
        object.At({0, 300});
        glint.center = object;
        glint.objGlow = object.AddChild("Arm");
        glint.content = glint.objGlow->AddChild("Spark").At({50, 0}).template Add<Image>();
    });
    Step();
    // TenthsWhen notes one entry for each rise, so the size of its list is the number of sweeps. A
    // light that dipped under 0.9 and rose again within one sweep would count twice.
    EXPECT_EQ(TenthsWhen(9, [&] { return fading.objGlow->IsActiveSelf() && fading.content->Alpha() > 0.9f; }).size(),
              2u);

    auto& masked = Make<GlowScript>([](auto& glint, Object& object) {
        // Each glow field and its obj field point to the same object, so the active state of the
        // left one alone tells when that part is showing.
        glint.glowNoMask = glint.objNoMask = object.AddChild("Open");
        glint.glowMaskLeft = glint.objMaskLeft = object.AddChild("Left");
        glint.glowMaskRight = glint.objMaskRight = object.AddChild("Right");
    });
    Step();
    EXPECT_EQ(TenthsWhen(12, [&] { return masked.objMaskLeft->IsActiveSelf(); }).size(), 2u);
}

TEST_F(WidgetTest, ThePatternStaysOverItsRectangle) {
    const Object& tiles = Make<BgPattern>([](auto& pattern, Object& object) {
                              // The background and the tiles' parent are one object, so the tiles
                              // can be counted and read as children of the widget's owner.
                              pattern.bg = pattern.patternParent = object.SetSize({1280, 720});
                              pattern.patternPrefab = [](Object& parent) -> Object& { return parent.AddChild("Tile"); };
                          }).Owner();
    Step();
    ASSERT_EQ(tiles.ChildCount(), 16);
    EXPECT_EQ(tiles.Child(0).LocalPosition(), Vec2(640.5f, 186.5f));
    Step(559);
    // The tiles move half a unit a frame on both axes. Being at 640.5 after the first frame means
    // a start at 640, so 560 frames bring x to 640 + 280 = 920 and y to 186 + 280 = 466. There x
    // is set back by 2240, to -1320, while y is left as it is.
    EXPECT_EQ(tiles.Child(0).LocalPosition(), Vec2(920 - 2240, 466));
}

TEST_F(WidgetTest, AShineSwitchedOffAndOnStartsAgainFromTheBeginning) {
    ShineSweep& shine = Make<ShineSweep>([](ShineSweep& shine, Object& object) {
        shine.light = object.AddChild("Reflection");
        shine.to = {300, 0};
        shine.duration = shine.rest = 2;
    });
    // A whole round takes 4 s, so this stops half a second into the second sweep.
    Run(4.5f);
    ASSERT_GT(shine.light->LocalPosition().x, 1);
    shine.Owner().SetActive(false);
    // No frame runs between the switch and this check, so the reset has to happen in the
    // deactivation itself.
    EXPECT_EQ(shine.light->LocalPosition(), Vec2(0, 0));
    shine.Owner().SetActive(true);
    Run(0.5f);
    // A quarter into a new sweep, where the old one would have ended by now.
    EXPECT_GT(shine.light->LocalPosition().x, 1);
    EXPECT_LT(shine.light->LocalPosition().x, 200);
}

TEST_F(WidgetTest, BlinkingEndsInTheStateAskedFor) {
    // Taking the base class lets the same wiring serve both the button and the item script below.
    const auto wire = [](AnimationBaseScript& script, Object& object) {
        object.Add<Image>();
        object.Add<Button>();
        script.onDefault = "kit/button_gold";
        script.offDefault = "kit/button_grey";
    };
    auto& button = Make<AnimationButtonScript>(wire);
    button.startAnimation(3);
    // The button turns on at 0 and at 1 s and not again in the remaining 3 s. That would also fit
    // a button that ended switched off, so the sprite is needed to tell which state it rests in.
    EXPECT_EQ(TenthsWhen(4, [&] { return button.on; }), (std::vector{0, 10}));
    EXPECT_EQ(button.Owner().Get<Image>().GetSprite(), button.onDefault);

    button.fadeTest = true;
    button.overlayImage = button.overlayImagePressed = button.Owner().AddChild("Overlay").Add<Image>();
    button.stopAnimation();
    // With fadeTest set the button does not go off at once. It still counts as on after 14 frames
    // and is off by frame 17, which puts the change at about a quarter of a second.
    Step(14);
    EXPECT_TRUE(button.on);
    Step(3);
    EXPECT_FALSE(button.on);

    auto& item = Make<AnimationItemScript>(wire);
    item.startAnimation();
    // A second start must not set another blink going beside the first, which could show as extra
    // entries or a shifted rhythm.
    item.startAnimation();
    EXPECT_EQ(TenthsWhen(1.2f, [&] { return item.on; }), (std::vector{0, 10}));
    item.stopAnimation();
    // A state that was still on at the first look would be listed as 0, so an empty list means off
    // from the moment of the stop.
    EXPECT_TRUE(TenthsWhen(2, [&] { return item.on; }).empty());
}

TEST_F(WidgetTest, APressAndReleaseInOneFrameLeavesTheIconAtRest) {
    auto& button = Make<BtnAnimationScript>([](auto& script, Object& object) { script.btnIconActive = object; });
    button.BtnPressed();
    // No frame has run since the press, so the release meets an animation that has barely begun.
    // Were the press left to play on beside it, the icon could come to rest at the wrong size.
    button.BtnReleased();
    Run(0.3f);
    EXPECT_EQ(button.Owner().Scale().x, 1);
}

TEST_F(WidgetTest, ADissolvingButtonIgnoresPressesUntilItIsGone) {
    auto& script = Make<BtnToParticlesScript>([](auto& script, Object& object) {
        script.mask = object.AddChild("Mask");
        script.btn = script.mask->AddChild("Button").SetSize({200, 100});
        script.posA = script.posB = script.pointer = object.AddChild("Pointer");
        script.partSystem = script.pointer->template Add<Particles>();
    });
    Step();
    script.PressedBtn();
    Run(0.1f);
    // This press comes 0.1 s into the dissolve and must change nothing: the button still has to be
    // gone at 0.4 s. The press after that finds it gone and brings it back whole, with the mask at
    // the button's full 200 and the particles hidden.
    script.PressedBtn();
    Run(0.3f);
    EXPECT_FALSE(script.btn->IsActiveSelf());
    script.PressedBtn();
    EXPECT_TRUE(script.btn->IsActiveSelf());
    EXPECT_EQ(script.mask->Size().x, 200);
    EXPECT_FALSE(script.partSystem->Owner().IsActiveSelf());
}

TEST_F(WidgetTest, ASimpleAnimationShowsItsSpritesInALoop) {
    SimpleAnimationScript& animation = Make<SimpleAnimationScript>([](SimpleAnimationScript& script, Object& object) {
        object.Add<Image>(Sprite("icon/back"));
        script.sprites = {"icon/bell", "icon/cart", "icon/check"};
        script.delay = 0.05f;
    });
    const Image& image = animation.Owner().Get<Image>();
    std::vector<std::string> shown;
    // The sprite changes on frames 5, 10, 15 and 20, so twenty frames are just enough to go
    // through all three and see the second one come round again.
    for (int frame = 0; frame < 20; ++frame) {
        Step();
        if (shown.empty() || shown.back() != image.GetSprite().Name()) shown.push_back(image.GetSprite().Name());
    }
    // Five frames for each; the image keeps its own sprite until the fifth frame, which shows the second.
    EXPECT_EQ(shown, (std::vector<std::string>{"icon/back", "icon/cart", "icon/check", "icon/bell", "icon/cart"}));
}

TEST_F(WidgetTest, APunchComesEveryFewSecondsAndStartsOverWhenSwitchedOff) {
    Object& object = Make<ScaleAnimationScript>().Owner();
    const auto biggest = [&](float seconds) {
        float scale = 0;
        for (int frame = 0; frame < seconds * 60; ++frame, Step()) scale = std::max(scale, object.Scale().x);
        return scale;
    };
    // The scale must stay at exactly 1 for the first 4.9 s, and the punch has to reach its peak of
    // about 1.1 by 6.1 s.
    EXPECT_EQ(biggest(4.9f), 1);
    EXPECT_NEAR(biggest(1.2f), 1.1f, 0.01f);

    // Half way through the wait, a switch off and on rests it and begins the wait anew.
    Run(3);
    object.SetActive(false);
    EXPECT_EQ(object.Scale().x, 1);
    object.SetActive(true);
    // Three seconds of the old wait were already spent, so a punch would fall within these 4.9 s
    // if the wait had merely been paused or had gone on.
    EXPECT_EQ(biggest(4.9f), 1);
    EXPECT_GT(biggest(1), 1.05f);
}

TEST_F(WidgetTest, TheClockHandTurnsAQuarterForEachSecond) {
    auto& clock = Make<ClockAnimation>();
    std::vector<float> angles;
    for (int call = 0; call < 5; ++call) {
        clock.NextStep();
        angles.push_back(clock.Owner().Rotation());
    }
    // The rotation comes back wrapped, so the expected angles go through WrapDegrees as well. The
    // fourth quarter completes the turn and must give exactly 0, and the fifth repeats the first.
    EXPECT_EQ(angles, (std::vector{WrapDegrees(-90), WrapDegrees(-180), WrapDegrees(-270), 0.f, WrapDegrees(-90)}));
}

TEST_F(WidgetTest, ASliderHandleSwellsWhileHeldUnlessTheSliderIsLocked) {
    auto& controller = Make<SliderController>([](auto& script, Object& object) {
        // The slider and the script are given the same handle, so what the slider moves is also
        // what the script scales.
        object.Add<Slider>().handle = script.handle = object.AddChild("Handle").SetSize({40, 40});
    });
    Object& handle = *controller.handle;
    const Vec2 centre = controller.Owner().WorldRect().Center();
    Step();
    Input::PostPointerDown(centre);
    Run(0.3f);
    EXPECT_FLOAT_EQ(handle.Scale().x, 1.2f);
    Input::PostPointerUp(centre);
    Run(0.3f);
    EXPECT_FLOAT_EQ(handle.Scale().x, 1);

    // A press on a handle already at its size starts nothing that could shrink it meanwhile.
    controller.PressedHandle();
    Run(0.3f);
    controller.PressedHandle();
    EXPECT_FALSE(Tweens::IsPlaying(handle));
    controller.ReleasedHandle();
    Run(0.3f);

    controller.Owner().Get<Slider>().SetInteractable(false);
    Input::PostPointerDown(centre);
    Run(0.3f);
    EXPECT_FLOAT_EQ(handle.Scale().x, 1);
    // Lets go again, so that the pointer is not left down when the test ends.
    Input::PostPointerUp(centre);
    Step();
}

TEST_F(WidgetTest, TheHighlightFollowsTheFingerOverItsObject) {
    auto& trigger = Make<EventTriggerScript>([](auto& script, Object& object) {
        script.objNormal = object.AddChild("Normal");
        script.objPressed = object.AddChild("Pressed").SetActive(false);
    });
    const Object& normal = *trigger.objNormal;
    const Object& pressed = *trigger.objPressed;
    const Vec2 centre = trigger.Owner().WorldRect().Center();
    Step();
    Input::PostPointerDown(centre);
    Step();
    EXPECT_TRUE(pressed.IsActiveSelf() && !normal.IsActiveSelf());
    // The object is 200 wide, so 600 to the right of its centre is well outside, with the finger
    // still down. Coming back without a new press must light it again.
    Input::PostPointerMove(centre + Vec2{600, 0});
    Step();
    EXPECT_TRUE(normal.IsActiveSelf() && !pressed.IsActiveSelf());
    Input::PostPointerMove(centre);
    Step();
    EXPECT_TRUE(pressed.IsActiveSelf());
    Input::PostPointerUp(centre);
    Step();
    EXPECT_TRUE(normal.IsActiveSelf() && !pressed.IsActiveSelf());
}

} // namespace
} // namespace Quorvel::Casino
