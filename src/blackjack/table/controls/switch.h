#pragma once

#include "engine/ui/button.h"

namespace Quorvel::Casino::Blackjack {

/// An on-off switch whose knob slides.
class SwitchBlackjack : public Button {
public:
    WIRED(Object, knob);
    float travel = 40;
    float animationSpeed = 0.15f;
    Signal<bool> onChanged;

    bool IsOn() const { return isOn; }
    /// Toggles only when the state differs.
    void SetActive(bool active) {
        if (active != isOn) Toggle();
    }

private:
    void Click() override { Toggle(); }
    void Toggle();
    bool isOn = false;
};

} // namespace Quorvel::Casino::Blackjack
