#pragma once

#include "engine/ui/button.h"
#include "kit/elements.h"

namespace Quorvel::Casino {

/// Green is for a screen's one main action.
enum class Tone { Violet, Green, Gold, Red, Blue, Grey };

/// A button whose face sinks while it is held and dims while it is not interactable. It moves only its face, so the
/// button's own object is free to be tweened. It makes no sound: its handler does.
class FacedButton : public Button {
public:
    /// Holds all that is seen of the button; add to it for a button with more on it.
    WIRED(Object, face);
    Ref<Image> plate;
    Ref<Label> label;
    Ref<Image> icon;
    /// Off for a button that is only locked for moments, or that has a disabled look of its own.
    bool dimsWhenDisabled = true;
    /// Keeps the face sunk after the finger has left, for a press that something else goes on with.
    bool keepsPressedLook = false;

    void SetTone(Tone tone);

private:
    void OnEnable() override { Show(1); }
    void LateUpdate() override;
    void Show(float share);

    float m_sunk = 0;
    float m_dimmed = 0;
};

/// The plate of a button in its tone, a disc for a round one.
Sprite ButtonPlate(bool round, Tone tone);

/// How long the look of one of the kit's buttons takes to follow it: a face sinking or dimming, a switch's knob.
constexpr float BUTTON_LOOK_SECONDS = 0.08f;
/// Moves a look's share a `step` towards 1 while `on` and towards 0 otherwise; tells whether it changed.
bool ApproachLook(float& value, bool on, float step);

} // namespace Quorvel::Casino
