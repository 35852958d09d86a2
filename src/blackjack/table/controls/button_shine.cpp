#include "blackjack/table/controls/button_shine.h"

#include "engine/tween/tween.h"

namespace Quorvel::Casino::Blackjack {

void ButtonShineBlackjack::Awake() {
    button = Owner().Find<Button>();
    custom = Owner().Find<CustomButtonBlackjack>();
    shine->SetAnchoredX(-Edge());
}

float ButtonShineBlackjack::Edge() const {
    return (Owner().Size().x + shine->Size().x) / 2;
}

Routine ButtonShineBlackjack::ShineCoroutine() {
    co_await Seconds(initialDelay);
    while (true) {
        shine->SetAnchoredX(-Edge());
        if ((!button || button->IsInteractable()) && !(custom && custom->IsDown()))
            co_await TweenAnchoredMoveX(*shine, Edge(), animationSpeed).SetEase(Ease::Linear);
        co_await Seconds(delay);
    }
}

} // namespace Quorvel::Casino::Blackjack
