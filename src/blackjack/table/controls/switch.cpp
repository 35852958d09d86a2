/*
 * Flips the switch for a click and for SetActive alike, so both sound, slide the knob and tell the
 * listeners.
 */
#include "blackjack/table/controls/switch.h"

#include "blackjack/table/controls/custom_button.h"
#include "engine/tween/tween.h"

namespace Quorvel::Casino::Blackjack {

void SwitchBlackjack::Toggle() {
    isOn = !isOn;
    PlayButtonSound();
    TweenAnchoredMoveX(*knob, isOn ? travel : -travel, animationSpeed).SetEase(Ease::Linear);
    onChanged.Raise(isOn);
}

} // namespace Quorvel::Casino::Blackjack
