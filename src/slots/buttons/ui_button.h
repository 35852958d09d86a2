#pragma once

#include "kit/buttons.h"

#include <array>
#include <utility>

namespace Quorvel::Casino {

/// A button of the slot machine that code disables and enables, and that reports being held: once, or on every frame
/// after its threshold so that a held bet button goes on stepping.
class UIButton : public FacedButton {
public:
    /// The plate's normal and pressed pictures; without them the plate keeps the picture it has.
    Sprite m_imageUp, m_imageDown;
    /// How far the things on the plate sink while it is pressed.
    float m_childrenInteractOffset = 5;
    /// Looks pressed for as long as it is disabled.
    bool m_stayDownWhenDisabled = false;
    /// Disabled, the plate stays lit and what is on it greys out.
    bool m_grayIconOnDisabled = false;
    bool m_enableHold = false;
    float m_holdThreshold = 1;
    bool m_continuousOnHeld = false;
    /// On each frame of a hold past the threshold, or once per press.
    Signal<> OnHeld;

    bool Disabled() const { return m_disabled; }
    void Disable();
    void Enable();

private:
    void Update() override;
    /// The picture and the sinking of what is on the plate, as pressed or not.
    void ShowDown(bool down);
    void SetContentAlpha(float alpha);

    bool m_disabled = false;
    bool m_shownDown = false;
    bool m_heldFiredOnce = false;
    /// A press that was under way when the button was disabled counts no more.
    bool m_pressBroken = false;
    float m_holdTime = 0;
};

enum class SpinButtonState { Ready, Spinning, AutoSpinReady, AutoSpinSpinning };

/// The spin button, whose two lines follow the state of the spin.
class UISlotSpinButton : public UIButton {
public:
    static constexpr const char* k_topLabelReady = "SPIN";
    static constexpr const char* k_bottomLabelReady = "HOLD FOR AUTOSPIN";
    static constexpr const char* k_topLabelSpinning = "SPINNING!";
    static constexpr const char* k_bottomLabelSpinning = "WAIT FOR RESULTS";
    static constexpr const char* k_topLabelAutoSpinReady = "AUTOSPIN";
    static constexpr const char* k_bottomLabelAutoSpinReady = "CHOOSE MODE";
    static constexpr const char* k_topLabelAutoSpinSpinning = "CANCEL";
    static constexpr const char* k_bottomLabelAutoSpinSpinning = "TAP TO CANCEL AUTOSPIN";
    /// The texts of the two lines in each state, whose English are the lines above.
    static constexpr std::array<std::pair<const char*, const char*>, 4> k_labelKeys{{
        {"slots_button_spin", "slots_button_hold"},
        {"slots_button_spinning", "slots_button_wait"},
        {"slots_button_autospin", "slots_button_choose"},
        {"slots_button_cancel", "slots_button_tap_cancel"},
    }};

    WIRED(Label, m_topLabel);
    WIRED(Label, m_bottomLabel);

    SpinButtonState State() const { return m_state; }
    void SetState(SpinButtonState state);

private:
    SpinButtonState m_state = SpinButtonState::Ready;
};

} // namespace Quorvel::Casino
