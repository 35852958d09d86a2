/*
 * Fades shop objects in and out, and builds a button's look from such fades on its backgrounds and
 * content.
 */
#include "lobby/shop/widgets/fades.h"

#include "engine/tween/tween.h"

namespace Quorvel::Casino {

void ShopUi::FadeTo(Object& object, float alpha, float seconds) {
    // An earlier fade to 0 would otherwise still switch the object off when it completes.
    Tweens::Kill(object);
    // An inactive object bound for 0 is settled at once, as a tween would first have to activate
    // it.
    if (seconds <= 0 || (alpha == 0 && !object.IsActiveSelf())) {
        object.SetAlpha(alpha).SetActive(alpha > 0);
        return;
    }
    const Tween fade = TweenAlpha(object.SetActive(true), alpha, seconds);
    if (alpha == 0) fade.OnComplete(object, [&object] { object.SetActive(false); });
}

void ShopUi::PlaceButton(Object& button, float alpha, float y, float seconds) {
    // This must come before the slide, because FadeTo kills the button's running tweens.
    FadeTo(button, alpha, seconds);
    if (seconds > 0)
        TweenLocalMoveY(button, y, seconds);
    else
        button.SetLocalY(y);
}

void ShopButtonLook::Show(bool active, bool instant) const {
    const float seconds = instant ? 0 : ShopUi::FADE_SECONDS;
    ShopUi::Fade(*activeBg, active, seconds);
    ShopUi::Fade(*idleBg, !active, seconds);
    for (const auto& part : content) ShopUi::FadeTo(*part, active ? CONTENT_ALPHA_MAX : CONTENT_ALPHA_MIN, seconds);
}

} // namespace Quorvel::Casino
