#pragma once

#include "engine/scene/object.h"
#include "engine/ui/button.h"

namespace Quorvel::Casino::Blackjack {

/// The click of a button of the table, while the table is loaded.
void PlayButtonSound();

/// The face of a button sinks while it is held, with a sound as it goes down.
class CustomButtonBlackjack : public Component {
public:
    Ref<Object> content;
    float contentOffset = 6;
    bool IsDown() const { return down; }
    /// The flash of a question's No while the turn runs out; kept, and shown as a pulse of the face.
    void SetButtonFlash(float rate);
    float FlashRate() const { return flashRate; }

private:
    void Awake() override { button = Owner().Find<Button>(); }
    void Update() override;

    Ref<Button> button;
    bool down = false;
    float flashRate = 0;
};

} // namespace Quorvel::Casino::Blackjack
