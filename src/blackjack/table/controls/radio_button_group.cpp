/*
 * Keeps one button of a group chosen and moves the selector to it by shrinking, reparenting and
 * growing it again.
 */
#include "blackjack/table/controls/radio_button_group.h"

#include "blackjack/table/controls/custom_button.h"
#include "engine/tween/tween.h"

namespace Quorvel::Casino::Blackjack {

void RadioButtonGroupBlackjack::Select(int index) {
    if (index == selected || index < 0 || index >= int(buttons.size())) return;
    // Silent for the first choice, when nothing was selected before.
    if (selected != -1) PlayButtonSound();
    selected = index;
    RestartRoutine(&RadioButtonGroupBlackjack::MoveSelector, index);
}

Routine RadioButtonGroupBlackjack::MoveSelector(int index) {
    co_await TweenScale(*selector, 0, animationSpeed / 2).SetEase(Ease::Linear);
    // Changed only at zero scale, so the jump between buttons is not seen.
    selector->SetParent(*buttons[std::size_t(index)], false);
    selector->SetAsFirstSibling().At({0, 0});
    co_await TweenScale(*selector, 1, animationSpeed / 2).SetEase(Ease::Linear);
}

} // namespace Quorvel::Casino::Blackjack
