#include "lobby/tabs/lobby_tabs.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "lobby/lobby_controller.h"
#include "lobby/tabs/tab_icon.h"

namespace Quorvel::Casino::Lobby {

void LobbyTabs::Reset() {
    constexpr Color GREY{0.65f, 0.65f, 0.65f, 1};
    m_slide.Stop();
    m_selectedScreen = m_targetScreen = LobbyTabsDefs::ID_SHOP;
    m_counts = {};
    for (int id = 0; const Tab& tab : tabs) {
        const bool selected = id++ == m_selectedScreen;
        tab.content->SetAnchoredX(selected ? 0 : tab.content->Size().x).Get<Canvas>().SetEnabled(selected);
        tab.icon->SetSelected(selected);
        TweenColor(*tab.text, selected ? WHITE : GREY, selected ? 0.25f : 0.05f);
        tab.notification->SetScale(0).SetActive(false);
        tab.notificationValue->SetText("0");
    }
    contentBtn->SetAnchoredX(tabs[m_selectedScreen].button->AnchoredPosition().x);
}

void LobbyTabs::SlideTo(int id) {
    if (m_slide.IsRunning()) {
        m_slide.Stop();
        EndSlide();
    }
    m_targetScreen = std::clamp(id, 0, LobbyTabsDefs::TOTAL_SCREENS - 1);
    if (m_targetScreen != m_selectedScreen) RestartRoutine(m_slide, ScreenSwipeCoroutine());
}

Routine LobbyTabs::ScreenSwipeCoroutine() {
    tabs[m_selectedScreen].icon->PlayIdle();
    tabs[m_targetScreen].content->Get<Canvas>().SetEnabled(true);
    PlaceSlide(0);
    co_await Over(m_screenSwitchSpeed, [this](float share) { PlaceSlide(share); });
    EndSlide();
}

void LobbyTabs::PlaceSlide(float share) {
    const Tab& from = tabs[m_selectedScreen];
    const Tab& to = tabs[m_targetScreen];
    const int steps = m_targetScreen - m_selectedScreen;
    const float side = steps > 0 ? 1 : -1;
    from.content->SetAnchoredX(SmoothStep(0, -side * from.content->Size().x, share));
    to.content->SetAnchoredX(SmoothStep(side * to.content->Size().x, 0, share));
    contentBtn->SetAnchoredX(from.button->AnchoredPosition().x + SmoothStep(0, float(steps) * k_tabStep, share));
}

void LobbyTabs::EndSlide() {
    PlaceSlide(1);
    tabs[m_selectedScreen].content->Get<Canvas>().SetEnabled(false);
    m_selectedScreen = m_targetScreen;
    tabs[m_selectedScreen].icon->PlayTrick();
    onSlideEnded.Raise(m_selectedScreen);
}

void LobbyTabs::SetNotificationCount(int id, int idShop, int type, int value) {
    const int oldCount = NotificationCount(id);
    m_counts.Change(id, idShop, type, value);
    tabs[id].notificationValue->SetText(std::to_string(NotificationCount(id)));
    if (NotificationCount(id) > 0) {
        StartRoutine(ShowNotificationCoroutine(id, oldCount));
        return;
    }
    Object& badge = *tabs[id].notification;
    Tweens::Kill(badge);
    TweenScale(badge, 0, LobbyController::DURATION_ICON_NOTIFICATION_HIDE)
        .SetEase(Ease::InBack)
        .OnComplete(badge, [&badge] { badge.SetActive(false); });
}

Routine LobbyTabs::ShowNotificationCoroutine(int id, int oldCount) {
    constexpr float SECONDS = LobbyController::DURATION_ICON_NOTIFICATION_SHOW;
    if (bottomBar->AnchoredPosition().y != 0) co_await Seconds(0.5f);
    const int count = NotificationCount(id);
    if (count <= 0) co_return;

    Object& badge = tabs[id].notification->SetActive(true);
    Tweens::Kill(badge);
    if (badge.Scale().x == 1 && count != oldCount)
        TweenPunchScale(badge, Vec2(LobbyController::PUNCH_SCALE_ICON_NOTIFICATION[count > oldCount ? 0 : 1]), SECONDS);
    else
        TweenScale(badge, 1, SECONDS).SetEase(Ease::OutBack);
}

} // namespace Quorvel::Casino::Lobby
