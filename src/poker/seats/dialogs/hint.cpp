/*
 * Fills the tutorial's bubble and scales it in or out. Texts and icon change at once, even in a
 * bubble that is already showing; only the growth is delayed.
 */
#include "poker/seats/dialogs/hint.h"

#include "engine/tween/tween.h"

namespace Quorvel::Casino::Poker {

void Hint::ShowHint(float animDuration, std::string text, std::string text2, Sprite icon, int iconPos) {
    m_hintText->SetText(std::move(text));
    const bool second = !text2.empty();
    m_hintText2->Owner().SetActive(second);
    if (second) m_hintText2->SetText(std::move(text2));
    m_hintIcon->Owner().SetActive(bool(icon));
    if (bool(icon)) {
        m_hintIcon->SetSprite(icon);
        m_hintIcon->Owner().SetSiblingIndex(iconPos);
    }
    Object& bubble = *m_hint;
    // A hide under way would shrink the bubble and then switch it off, against the new growth.
    Tweens::Kill(bubble);
    // A bubble already on screen grows on from its present size instead of starting again from
    // nothing.
    if (!bubble.IsActiveSelf()) bubble.SetScale(0).SetActive(true);
    TweenScale(bubble, 1, animDuration).SetEase(Ease::OutBack).SetDelay(0.25f);
}

void Hint::HideHint(float animDuration) {
    Object& bubble = *m_hint;
    Tweens::Kill(bubble);
    if (!bubble.IsActiveSelf()) return;
    TweenScale(bubble, 0, animDuration).OnComplete(bubble, [&bubble] { bubble.SetActive(false); });
}

} // namespace Quorvel::Casino::Poker
