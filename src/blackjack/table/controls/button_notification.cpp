/*
 * Draws attention to a button by flashing its icon and, on request, popping up a notice that
 * removes itself.
 */
#include "blackjack/table/controls/button_notification.h"

#include "blackjack/table/helper.h"
#include "engine/tween/tween.h"
#include "kit/elements.h"

namespace Quorvel::Casino::Blackjack {

void ButtonNotificationBlackjack::ShowNotification(bool showBubble) {
    if (icon) {
        Tweens::Kill(*icon);
        icon->SetAlpha(0);
        // Each loop is one leg between hidden and shown, and the odd count ends on shown: 2
        // repeats give 3 legs, 0 to 1, back to 0 and to 1 again, where the icon stays until
        // HideNotification fades it.
        TweenAlpha(*icon, 1, iconFlashSpeed).SetEase(Ease::Linear).SetLoops(iconFlashRepeat * 2 - 1, LoopType::Yoyo);
    }
    if (!showBubble) return;
    Label& text = AddBubble(*noticeParent, "Notice", messageTranslationID, {0, 0}, {360, 100}, Edge::TOP);
    Object& notice = *text.Owner().Parent();
    notice.SetWorldPosition(Owner().ToWorld({0, -Owner().Size().y / 2 - 60}));
    if (HelperBlackjack::Self) HelperBlackjack::Self->PlaySound(HelperBlackjack::Sounds::Bubble);
    notice.SetScale(0);
    TweenScale(notice, 1, bubbleDisplaySpeed).SetEase(Ease::OutBack);
    Invoke(bubbleDisplayLength, [&notice] { notice.Destroy(); });
}

void ButtonNotificationBlackjack::HideNotification() {
    if (!icon) return;
    Tweens::Kill(*icon);
    TweenAlpha(*icon, 0, iconFlashSpeed).SetEase(Ease::Linear);
}

} // namespace Quorvel::Casino::Blackjack
