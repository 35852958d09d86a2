/*
 * Polls the button's held state on each update, and moves the face and plays the click only when
 * that state changes.
 */
#include "blackjack/table/controls/custom_button.h"

#include "blackjack/table/helper.h"
#include "engine/tween/tween.h"

namespace Quorvel::Casino::Blackjack {
void PlayButtonSound() {
    if (HelperBlackjack::Self) HelperBlackjack::Self->PlaySound(HelperBlackjack::Sounds::Button);
}

void CustomButtonBlackjack::Update() {
    const bool held = button && button->IsHeld();
    if (held == down) return;
    down = held;
    // Moves relative to the present height, so a press and its release cancel out: from 10 down to
    // 4 and back to 10.
    if (content) content->SetAnchoredY(content->AnchoredPosition().y + (down ? -contentOffset : contentOffset));
    if (down) PlayButtonSound();
}

void CustomButtonBlackjack::SetButtonFlash(float rate) {
    flashRate = rate;
    if (content && rate > 0) TweenAlpha(*content, 0.55f, rate).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
}

} // namespace Quorvel::Casino::Blackjack
