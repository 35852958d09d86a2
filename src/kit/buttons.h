#pragma once

#include "kit/faced_button.h"

namespace Quorvel::Casino {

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
