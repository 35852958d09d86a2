/*
 * Presses a spin button, built on a bare canvas, with posted pointer events and checks its clicks,
 * holds, pictures and label texts. The fixture counts the button's two signals, and Hold plays a
 * whole press, with a chance to change the button before it is let go. Pointer events take effect
 * only when frames run, so each is followed by a run or a step before the result is read.
 */
#include "engine/text/texts.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "slots/buttons/ui_button.h"
#include "support/engine_fixture.h"

namespace Quorvel::Casino {
namespace {

class SlotButtonTest : public EngineTest {
protected:
    // Both labels start with a text that the button itself does not use, so a test can tell
    // whether it has written to them.
    SlotButtonTest() {
        Build([this](Object& canvas) {
            UISlotSpinButton& button = canvas.AddChild("Spin").SetSize({300, 120}).Add<UISlotSpinButton>();
            button.face = canvas.Child("Spin").AddChild("Face");
            button.m_topLabel = canvas.Child("Spin/Face").AddChild("Top").Add<Label>("scene text");
            button.m_bottomLabel = canvas.Child("Spin/Face").AddChild("Bottom").Add<Label>("scene text");
            button.m_enableHold = true;
            button.onClick.Connect(button, [this] { ++m_clicks; });
            button.OnHeld.Connect(button, [this] { ++m_helds; });
            m_button = button;
        });
    }
    /// Presses for that long, then lets go.
    void Hold(float seconds, const std::function<void()>& meanwhile = {}) {
        // The place is taken once, so the release lands where the press did, even if the button
        // changes meanwhile.
        const Vec2 at = m_button->Owner().WorldRect().Center();
        Input::PostPointerDown(at);
        Run(seconds);
        if (meanwhile) meanwhile();
        Input::PostPointerUp(at);
        Step();
    }

    Ref<UISlotSpinButton> m_button;
    int m_clicks = 0, m_helds = 0;
};

TEST_F(SlotButtonTest, AHoldPastItsThresholdFiresOnceOrOnEveryFrame) {
    Hold(0.9f);
    // 0.9 s is too short for a hold and gives a plain click. The 1.5 s after it fire one hold and,
    // on release, a click as well: a hold does not use up the click.
    EXPECT_EQ(std::pair(m_helds, m_clicks), std::pair(0, 1));
    Hold(1.5f);
    EXPECT_EQ(std::pair(m_helds, m_clicks), std::pair(1, 2));

    m_button->m_continuousOnHeld = true;
    m_helds = 0;
    Hold(1.5f);
    // The hold fires in each frame past the threshold: about half a second of the 1.5 s, or 30
    // frames at 60 a second.
    EXPECT_NEAR(m_helds, 30, 2);
}

TEST_F(SlotButtonTest, DisablingAHeldButtonEndsThePressWithoutAClick) {
    // At 1.2 s the hold has already fired, so one is counted. The release then finds a disabled
    // button and adds no click.
    Hold(1.2f, [this] { m_button->Disable(); });
    EXPECT_EQ(m_clicks, 0);
    EXPECT_EQ(m_helds, 1);
    m_button->Enable();
    // Enabling an enabled button must change nothing: the tap below still counts as one click.
    m_button->Enable();
    Tap(m_button->Owner());
    EXPECT_EQ(m_clicks, 1);
}

TEST_F(SlotButtonTest, ThePlateShowsItsPressedPictureWhileHeldAndAsChosenWhileDisabled) {
    UISlotSpinButton& button = *m_button;
    button.plate = button.face->Add<Image>("kit/button_green");
    button.m_imageUp = Sprite("kit/button_green");
    button.m_imageDown = Sprite("slots/button_green_down");
    Object& top = button.m_topLabel->Owner();
    const float restY = top.AnchoredPosition().y;
    // The label's height is compared with its place at rest, so only its movement with the plate
    // counts.
    const auto look = [&] { return std::pair(button.plate->GetSprite().Name(), top.AnchoredPosition().y - restY); };
    const std::pair up{std::string("kit/button_green"), 0.0f};
    const std::pair down{std::string("slots/button_green_down"), -5.0f};

    const Vec2 at = button.Owner().WorldRect().Center();
    Input::PostPointerDown(at);
    Step(2);
    EXPECT_EQ(look(), down);
    Input::PostPointerUp(at);
    Step(2);
    EXPECT_EQ(look(), up);

    // Disabled it springs back up, unless it is to stay down; enabled again it is up.
    button.Disable();
    // Read without a frame in between: disabling lifts the button at once.
    EXPECT_EQ(look(), up);
    EXPECT_EQ(top.Alpha(), 1);
    button.Enable();
    // The two flags are independent: the first keeps the plate down, the second fades both labels
    // to a quarter.
    button.m_stayDownWhenDisabled = button.m_grayIconOnDisabled = true;
    button.Disable();
    Step(2);
    EXPECT_EQ(look(), down);
    EXPECT_EQ(top.Alpha(), 0.25f);
    EXPECT_EQ(button.m_bottomLabel->Owner().Alpha(), 0.25f);
    button.Enable();
    EXPECT_EQ(look(), up);
    EXPECT_EQ(top.Alpha(), 1);
}

TEST_F(SlotButtonTest, TheLabelsFollowTheStateOnlyWhenItChanges) {
    m_button->SetState(SpinButtonState::Ready);
    // The button starts out as Ready, so setting Ready again is no change and the scene's texts
    // stay.
    EXPECT_EQ(m_button->m_topLabel->Text(), "scene text");
    m_button->SetState(SpinButtonState::AutoSpinSpinning);
    EXPECT_EQ(m_button->m_topLabel->Text(), "CANCEL");
    EXPECT_EQ(m_button->m_bottomLabel->Text(), "TAP TO CANCEL AUTOSPIN");
    m_button->SetState(SpinButtonState::Ready);
    EXPECT_EQ(m_button->m_topLabel->Text(), "SPIN");
    EXPECT_EQ(m_button->m_bottomLabel->Text(), "HOLD FOR AUTOSPIN");
}

TEST_F(SlotButtonTest, TheLinesAreTheNamedOnesInEnglishAndFollowTheLanguage) {
    using B = UISlotSpinButton;
    // Ready stands last because the button starts in it: set first, it would be no change and the
    // labels would keep their scene texts.
    const std::array<std::tuple<SpinButtonState, const char*, const char*>, 4> states{{
        {SpinButtonState::Spinning, B::k_topLabelSpinning, B::k_bottomLabelSpinning},
        {SpinButtonState::AutoSpinReady, B::k_topLabelAutoSpinReady, B::k_bottomLabelAutoSpinReady},
        {SpinButtonState::AutoSpinSpinning, B::k_topLabelAutoSpinSpinning, B::k_bottomLabelAutoSpinSpinning},
        {SpinButtonState::Ready, B::k_topLabelReady, B::k_bottomLabelReady},
    }};
    for (const auto& [state, top, bottom] : states) {
        m_button->SetState(state);
        EXPECT_EQ(m_button->m_topLabel->Text(), top);
        EXPECT_EQ(m_button->m_bottomLabel->Text(), bottom);
    }
    Texts::SetLanguage("ru");
    // The state is not set again: the change of language alone rewrites the label.
    EXPECT_EQ(m_button->m_topLabel->Text(), "КРУТИТЬ");
    Texts::SetLanguage("en");
    EXPECT_EQ(m_button->m_topLabel->Text(), B::k_topLabelReady);
}

} // namespace
} // namespace Quorvel::Casino
