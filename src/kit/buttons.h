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

struct ButtonLook {
    Caption text = {};
    Sprite icon = {};
    Vec2 at = {0, 0};
    Vec2 size = {0, 0}; // By default 260 by 96, or 96 by 96 without a text.
    Tone tone = Tone::Violet;
    float textSize = 0; // By default in proportion to the height.
};

///     AddButton(bar, "Spin", {.text = Tr("spin"), .at = {780, 0}, .tone = Tone::Green})
///         .onClick.Connect(game, &Game::PressedSpin);
FacedButton& AddButton(Object& parent, std::string name, const ButtonLook& look);
/// A disc with an icon. There is no blue one.
FacedButton& AddRoundButton(Object& parent, std::string name, Sprite icon, Vec2 at, float side = 0,
                            Tone tone = Tone::Violet);
/// A button with an empty face, for a card or a picture that can be pressed.
FacedButton& AddPressable(Object& parent, std::string name, Vec2 at, Vec2 size);

/// An on-off switch with a sliding knob.
Toggle& AddSwitch(Object& parent, std::string name, Vec2 at);

} // namespace Quorvel::Casino
