#pragma once

#include "blackjack/table/controls/custom_button.h"
#include "engine/ui/button.h"

namespace Quorvel::Casino::Blackjack {

/// A light that sweeps across a button now and then, while it can be pressed.
class ButtonShineBlackjack : public Component {
public:
    WIRED(Object, shine);
    float initialDelay = 1;
    float delay = 3;
    float animationSpeed = 0.6f;

private:
    void Awake() override;
    void OnEnable() override { RestartRoutine(&ButtonShineBlackjack::ShineCoroutine); }
    Routine ShineCoroutine();
    float Edge() const;

    Ref<Button> button;
    Ref<CustomButtonBlackjack> custom;
};

} // namespace Quorvel::Casino::Blackjack
