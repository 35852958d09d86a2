#include <functional>

#include "core/services/settings.h"
#include "engine/device/device.h"
#include "engine/scene/screen.h"
#include "engine/text/texts.h"
#include "roulette/effects/btn_reset_list.h"
#include "roulette/effects/controls_animation_script.h"
#include "roulette/effects/controls_up_icons_animation_script.h"
#include "roulette/effects/glow_select_table_btns_script.h"
#include "roulette/free_chips/btn_rewarded_video_script.h"
#include "roulette/hints/hints_controller.h"
#include "roulette/menu/select_table_script.h"
#include "roulette/options/options_script.h"
#include "roulette/roulette_fixture.h"
#include "roulette/scene/panels.h"
#include "roulette/view.h"

namespace Quorvel::Casino {
namespace {

using RouletteExtras = RouletteTest;

/// Where the table lies and how large the wheel is drawn, against what the screen's shape asks.
void ExpectTableAndWheelFor(const Roulette::View& view, const char* what) {
    const bool wide = Screen::Aspect() >= 1.9f;
    EXPECT_FLOAT_EQ(view.canvasLayout->LocalPosition().y, Roulette::FELT_Y - (wide ? 10.f : 0.f)) << what;
    EXPECT_FLOAT_EQ(view.canvasRoulette->Child("Center/Wheel").Scale().x, wide ? 0.9f : 1.f) << what;
}

// From a ratio of 1.9 on, the wheel is drawn at 0.9 and the table lies 10 units lower: at a start at that shape, and
// after a change to it and back.
TEST_F(RouletteExtras, FromARatioOfOnePointNineTheWheelIsSmallerAndTheTableLower) {
    Open();
    const Roulette::View& view = *m_game->view;
    ExpectTableAndWheelFor(view, "16:9");
    for (const Vec2 pixels :
         {Vec2{2051, 1080}, Vec2{2052, 1080}, Vec2{2520, 1080}, Vec2{1440, 1080}, Vec2{2560, 1080}, Vec2{1920, 1080}}) {
        m_engine->SetScreenSize(pixels);
        Step(1);
        ExpectTableAndWheelFor(view, (std::to_string(int(pixels.x)) + " wide").c_str());
    }
}

class RouletteStartedWide : public RouletteTest {
protected:
    RouletteStartedWide() : RouletteTest({2052, 1080}) {}
};

TEST_F(RouletteStartedWide, TheWheelIsSmallerAndTheTableLower) {
    Open();
    ExpectTableAndWheelFor(*m_game->view, "a start at 1.9");
}

TEST_F(RouletteExtras, TheFreeChipsBubbleStaysAwayFromASpinAndPaysOnce) {
    Open();
    Roulette::BtnRewardedVideoScript& script = Part("FreeChips").Get<Roulette::BtnRewardedVideoScript>();
    m_game->PressedBtnSpin();
    script.ShowRewardedVideoBtnTable();
    FinishRound();
    EXPECT_EQ(script.btnRewardedVideo->Alpha(), 0);

    script.ShowRewardedVideoBtnTable();
    Run(0.6f);
    EXPECT_EQ(script.btnRewardedVideo->Alpha(), 1);
    script.RewardedVideoResultCompleteTable();
    Run(5);
    EXPECT_EQ(The::Data().total, 250'300);
    EXPECT_TRUE(script.IsOfferAvailable());
}

TEST_F(RouletteExtras, TheOptionsOpenOnlyALinkThatHasAnAddress) {
    Open();
    Roulette::OptionsScript& options = Part("Options").Get<Roulette::OptionsScript>();
    Settings::Set("privacyPolicyPage", "https://casino.example/privacy");
    options.PressedBtnPrivacy();
    options.PressedBtnTermsOfService();
    EXPECT_EQ(Device::Simulated()->lastOpenedUrl, "https://casino.example/privacy");
    Settings::Set("privacyPolicyPage", "");
}

TEST_F(RouletteExtras, HintsIgnoreAPressWhileTheyMoveButCanBeForcedAway) {
    Ref<Roulette::HintsController> hints;
    Build([&hints](Object& card) {
        hints = card.Add<Roulette::HintsController>();
        for (Wired<Object>* part :
             {&hints->bgOn, &hints->bgOff, &hints->btnOn, &hints->btnOff, &hints->btn, &hints->hints})
            *part = card.AddChild("Part");
        hints->strategyId = 3;
        hints->lengthHintKey = "strategy_hint_sequence_length";
        hints->hintTextBet = AddLabel(*hints->hints, "Bet", "", {0, 0}, {0, 0}, {});
        hints->hintTextLength = AddLabel(*hints->hints, "Length", "", {0, 0}, {0, 0}, {});
        hints->hintItem = {hints->hintTextBet->Owner(), hints->hintTextLength->Owner()};
        hints->environment = {card.AddChild("Variants")};
    });
    EXPECT_EQ(hints->hintTextBet->Text(), Texts::Get("strategy_hint_starting_bet"));
    EXPECT_EQ(hints->hintTextLength->Text(), Texts::Get("strategy_hint_sequence_length"));

    hints->PressedHelpSwitch();
    hints->PressedHelpSwitch();
    Run(0.6f);
    EXPECT_EQ(hints->hintItem[1]->Alpha(), 1);
    EXPECT_EQ(hints->environment[0]->Alpha(), 0.3f);

    hints->PressedHelpSwitch();
    Run(0.3f);
    hints->PressedHelpSwitch();
    Run(0.12f);
    hints->ForcedHideHelp();
    Run(1);
    EXPECT_FALSE(hints->AreShown() || hints->hints->IsActiveSelf());
    EXPECT_EQ(hints->environment[0]->Alpha(), 1);
}

// The shines of the top bar as runs of a letter (S, T, P, W) or of darkness (a dash for a short gap, a space for a
// pause of a second), over the given time.
std::string ShinesOfTheTopBar(const Roulette::ControlsUpIconsAnimationScript& icons, float seconds,
                              const std::function<void(float)>& step) {
    std::string runs;
    char last = '-';
    float darkSince = 0;
    for (const double start = Time::SinceStart(); Time::SinceStart() < start + seconds;) {
        const auto time = float(Time::SinceStart() - start);
        step(time);
        const auto lit =
            std::ranges::find_if(icons.items, [](auto& i) { return i.reflection.overlay->IsActiveSelf(); });
        const char now = "STPW-"[lit - icons.items.begin()];
        if (now == last) continue;
        if (now == '-') darkSince = time;
        if (now != '-' && !runs.empty()) runs += time - darkSince > 0.5f ? ' ' : '-';
        if (now != '-') runs += now;
        last = now;
    }
    return runs;
}

TEST_F(RouletteExtras, TheTopBarShinesFromTheShopOnOverTheIconsThatTakePart) {
    Ref<Roulette::ControlsUpIconsAnimationScript> icons;
    Build([&icons](Object& bar) {
        icons = bar.Add<Roulette::ControlsUpIconsAnimationScript>();
        for (auto& item : icons->items) {
            item.button = AddGroup(bar, "Button", {0, 0}, {96, 96});
            item.reflection = Roulette::AddShine(*item.button, {0, 0});
        }
    });
    const auto frames = [this](float) { Step(); };

    // All four with something in the piggy bank: one after the other, then a pause before the next round.
    The::Data().piggyBankBalance = 1;
    EXPECT_EQ(ShinesOfTheTopBar(*icons, 8.5f, frames), "S-T-P-W S-T-P-W");

    // An empty piggy bank is passed over, and so is a hidden button; after a reset the hidden shop still shines first.
    The::Data().piggyBankBalance = 0;
    icons->items[0].button->SetActive(false);
    icons->items[1].button->SetActive(false);
    icons->Owner().SetActive(false);
    Step();
    icons->Owner().SetActive(true);
    EXPECT_EQ(icons->CurrentItemType(), Roulette::ControlsUpIconsAnimationScript::ItemType::None);
    EXPECT_EQ(ShinesOfTheTopBar(*icons, 5.5f, frames), "S-W W W");

    // With only the shop shown, its shine comes back after each pause; a filled piggy bank joins in.
    icons->items[0].button->SetActive(true);
    icons->items[3].button->SetActive(false);
    icons->Owner().SetActive(false);
    Step();
    icons->Owner().SetActive(true);
    const auto fillTheBank = [&](float time) {
        if (time > 4.5f) The::Data().piggyBankBalance = 1;
        Step();
    };
    EXPECT_EQ(ShinesOfTheTopBar(*icons, 9, fillTheBank), "S S S-P S-P");
}

TEST_F(RouletteExtras, TheBottomBarStartsOverEachTimeItComesBackIntoView) {
    Open();
    const Roulette::ControlsAnimationScript& bar = m_game->Owner().Get<Roulette::ControlsAnimationScript>();
    EXPECT_TRUE(bar.IsAnimating());

    // Off the screen the animations stop, and the pointer and the shine are back in their places.
    bar.bar->SetActive(false);
    Step(2);
    EXPECT_FALSE(bar.IsAnimating());
    const float rest = bar.chipSelectorIcon->LocalPosition().y;
    EXPECT_FALSE(bar.reflectionsBtnSpin.front().overlay->IsActiveSelf());
    bar.bar->SetActive(true);
    Run(0.5f);
    EXPECT_TRUE(bar.IsAnimating());
    EXPECT_GT(bar.chipSelectorIcon->LocalPosition().y, rest + 1);
    bar.bar->SetActive(false);
    Step(2);
    EXPECT_EQ(bar.chipSelectorIcon->LocalPosition().y, rest);

    // Back in view during a spin, they wait for the spin to end.
    m_game->PressedBtnSpin();
    bar.bar->SetActive(true);
    Step(3);
    EXPECT_FALSE(bar.IsAnimating());
    FinishRound();
    EXPECT_TRUE(bar.IsAnimating());
}

TEST_F(RouletteExtras, TheTableShownAgainIsTheRecordsWithItsChipsKept) {
    Open();
    Bet(0, 5);
    const auto stake = Table().Table().Stake();
    ASSERT_GT(stake, 0);
    Object& layout = *m_game->Owner().Get<Roulette::SelectTableScript>().layout;
    layout.SetActive(false);
    Step(2);
    layout.SetActive(true);
    Step(2);
    EXPECT_EQ(Table().Table().Stake(), stake);

    // A table changed while out of view is put right when it is seen again.
    layout.SetActive(false);
    Step(2);
    The::RouletteData().americanRoulette = !The::RouletteData().americanRoulette;
    layout.SetActive(true);
    Step(2);
    EXPECT_TRUE(m_game->Owner().Get<Roulette::SelectTableScript>().american.front()->IsActiveSelf() ==
                The::RouletteData().americanRoulette);
}

TEST_F(RouletteExtras, ATableButtonsStreakKeepsItsPeriodWhateverItsStartDelayOrWay) {
    struct Case {
        const char* name;
        std::function<void(GlowSelectTableBtnsScript&)> set;
        std::vector<int> tenths; // When the streak leaves its start, over eight seconds.
    };
    const Case cases[] = {
        {"one way: half a period and a tenth, then every 3 s", [](GlowSelectTableBtnsScript&) {}, {16, 46, 76}},
        {"a start delay moves only the first",
         [](GlowSelectTableBtnsScript& glow) { glow.startDelay = 0.3f, glow.fadeEnabled = true; },
         {19, 49, 79}},
        {"two ways start at once, the return within the period",
         [](GlowSelectTableBtnsScript& glow) { glow.twoWayEnabled = true; },
         {1, 31, 61}},
        {"a longer period", [](GlowSelectTableBtnsScript& glow) { glow.GLOW_DELAY = 4000; }, {21, 61}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GlowSelectTableBtnsScript* made = nullptr;
        Build([&](Object& canvas) {
            made = &canvas.AddChild("Streak").SetSize({300, 100}).Add<GlowSelectTableBtnsScript>();
            made->endPosition = {400, 0};
            c.set(*made);
        });
        const Object& streak = made->Owner();
        std::vector<int> tenths;
        bool away = false;
        for (int frame = 0; frame < 8 * 60; ++frame, Step())
            if (!std::exchange(away, streak.LocalPosition().x > 1) && away) tenths.push_back(frame / 6);
        EXPECT_EQ(tenths, c.tenths);
    }
}

TEST_F(RouletteExtras, AResetButtonStaysPressedUntilItIsPressedAgain) {
    Ref<Roulette::BtnResetList> reset;
    Build([&reset](Object& canvas) {
        FacedButton& button = AddButton(canvas, "Reset", {.icon = "icon/undo"});
        reset = button.Owner().Add<Roulette::BtnResetList>();
        reset->btnPressed = AddLayer(*button.face, "Pressed").SetActive(false);
        button.onClick.Connect(*reset, &Roulette::BtnResetList::PressedBtnResetList);
    });
    for (bool pressed : {true, false}) {
        Tap(reset->Owner());
        EXPECT_EQ(reset->btnPressed->IsActiveSelf(), pressed);
    }
}

} // namespace
} // namespace Quorvel::Casino
