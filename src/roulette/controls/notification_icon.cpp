/*
 * Pops a mark in after a delay and shrinks it away again; the first Show uses up the only
 * appearance, even if Hide comes while the delay still runs.
 */
#include "roulette/controls/notification_icon.h"

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace Quorvel::Casino::Roulette {

void NotificationIcon::Awake() {
    icon->SetScale(0).SetActive(false);
}

void NotificationIcon::Show() {
    if (!std::exchange(m_shownOnce, true)) StartRoutine(&NotificationIcon::ShowCoroutine);
}

void NotificationIcon::Hide() {
    // Stopping the routine first cancels a mark that is still waiting; only one already active
    // needs the closing animation.
    StopRoutine(&NotificationIcon::ShowCoroutine);
    if (icon->IsActiveSelf()) StartRoutine(HideCoroutine());
}

Routine NotificationIcon::ShowCoroutine() {
    co_await Seconds(delay);
    TweenScale(icon->SetActive(true), 1, 0.5f).SetEase(Ease::OutBack);
    onShown.Raise();
    if (pulsing) TweenScale(*pulsing, 1.05f, 1).SetLoops(-1, LoopType::Yoyo);
}

Routine NotificationIcon::HideCoroutine() {
    co_await Seconds(0.1f);
    co_await TweenScale(*icon, 0, 0.2f).SetEase(Ease::InBack);
    icon->SetActive(false);
    // The pulse loops without end, so it has to be killed here.
    if (pulsing) Tweens::Kill(pulsing->SetScale(1));
}

} // namespace Quorvel::Casino::Roulette
