/*
 * Sets up the inherited sweep with this button's measurements and timings before starting it
 * through ShineSweep::Awake.
 */
#include "blackjack/table/controls/button_shine.h"

#include "blackjack/table/controls/custom_button.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"

namespace Quorvel::Casino::Blackjack {

void ButtonShineBlackjack::Awake() {
    light = shine;
    // Half of both widths puts the light's centre where its near edge just meets the button's
    // edge: widths of 300 and 100 give 200 either way.
    const float edge = (Owner().Size().x + shine->Size().x) / 2;
    from = {-edge, shine->LocalPosition().y};
    to = {edge, from.y};
    duration = animationSpeed;
    ease = Ease::Linear;
    firstWait = initialDelay;
    rest = delay;
    hold = [button = Ref<Button>(Owner().Find<Button>()),
            custom = Ref<CustomButtonBlackjack>(Owner().Find<CustomButtonBlackjack>())] {
        return (button && !button->IsInteractable()) || (custom && custom->IsDown());
    };
    ShineSweep::Awake();
}

} // namespace Quorvel::Casino::Blackjack
