/*
 * Animates a button's face from its state. Each `LateUpdate` moves two shares between 0 and 1, for
 * sinking and dimming, and the face is touched only when a share has changed. Enabling the button
 * runs the same step with a full share, so it appears in its final look at once.
 */
#include "kit/faced_button.h"

#include "engine/scene/time.h"

namespace Quorvel::Casino {

Sprite ButtonPlate(bool round, Tone tone) {
    // Indexed by the tone's number, so the order must match the `Tone` enum.
    constexpr std::array NAMES{"violet", "green", "gold", "red", "blue", "grey"};
    return std::string(round ? "kit/round_" : "kit/button_") + NAMES[int(tone)];
}

bool ApproachLook(float& value, bool on, float step) {
    const float before = std::exchange(value, Clamp01(value + (on ? step : -step)));
    return value != before;
}

void FacedButton::SetTone(Tone tone) {
    // Whether the button is round is read from its present plate's name, so the plate must already
    // have its sprite.
    plate->SetSprite(ButtonPlate(plate->GetSprite().Name().starts_with("kit/round_"), tone));
}

void FacedButton::LateUpdate() {
    // A frame of 0.02 s gives a step of 0.25, so the whole change takes four such frames.
    Show(Time::Delta() / BUTTON_LOOK_SECONDS);
}

void FacedButton::Show(float share) {
    // Fully sunk, the face has a scale of 0.94; fully dimmed, it has an alpha of 0.42.
    if (ApproachLook(m_sunk, IsHeld() || keepsPressedLook, share)) face->SetScale(1 - 0.06f * m_sunk);
    if (ApproachLook(m_dimmed, dimsWhenDisabled && !IsInteractable(), share)) face->SetAlpha(1 - 0.58f * m_dimmed);
}

} // namespace Quorvel::Casino
