/*
 * Slides between the lobby's screens and keeps the badges on their tabs. SlideTo sets the target
 * and starts a routine that places both screens and the highlight by the share of the slide done;
 * EndSlide then makes the target the selected screen and tells the listeners. Badge counts come in
 * through SetNotificationCount, which shows or shrinks the badge to match.
 */
#include "lobby/tabs/lobby_tabs.h"

#include "engine/scene/screen.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "lobby/lobby_controller.h"
#include "lobby/tabs/tab_icon.h"

namespace Quorvel::Casino::Lobby {

namespace {

/// The label of the shown tab is white, the others grey.
void ColourLabel(Label& label, bool selected) {
    constexpr Color GREY{0.65f, 0.65f, 0.65f, 1};
    TweenColor(label, selected ? WHITE : GREY, selected ? 0.25f : 0.05f);
}

} // namespace

void LobbyTabs::Awake() {
    Screen::LayOut(*this, [this] {
        if (pomCoroutine.IsRunning()) PlaceSlide(m_slid);
    });
}

void LobbyTabs::Reset() {
    pomCoroutine.Stop();
    selectedScreen = targetScreen = LobbyTabsDefs::ID_SHOP;
    for (int id = 0; id < LobbyTabsDefs::TOTAL_SCREENS; ++id) {
        const bool selected = id == selectedScreen;
        // Screens that are not selected wait one width to the right with their canvas off,
        // whichever side their tab is on.
        content[id]->SetAnchoredX(selected ? 0 : content[id]->Size().x).Get<Canvas>().SetEnabled(selected);
        contentBtnItemsIcon[id]->SetSelected(selected);
        ColourLabel(*contentBtnItemsText[id], selected);
    }
    contentBtn->SetAnchoredX(contentBtnItems[selectedScreen]->AnchoredPosition().x);
    SetNotificationIcons();
}

void LobbyTabs::SetNotificationIcons() {
    m_counts = {};
    for (const Ref<Object>& badge : contentBtnIconNotification) badge->SetScale(0).SetActive(false);
    for (const Ref<Label>& value : contentBtnIconNotificationValue) value->SetText("0");
}

void LobbyTabs::SlideTo(int id) {
    if (pomCoroutine.IsRunning()) {
        // A stopped routine never reaches its own EndSlide, so it is called here. Without it the
        // old canvas would stay on and the new slide would start from the wrong screen.
        pomCoroutine.Stop();
        EndSlide();
    }
    // An id out of range goes to the nearest end tab. One that is already selected starts no
    // slide.
    targetScreen = std::clamp(id, 0, LobbyTabsDefs::TOTAL_SCREENS - 1);
    if (targetScreen != selectedScreen) RestartRoutine(pomCoroutine, ScreenSwipeCoroutine());
}

Routine LobbyTabs::ScreenSwipeCoroutine() {
    contentBtnItemsIcon[selectedScreen]->PlayIdle();
    content[targetScreen]->Get<Canvas>().SetEnabled(true);
    // Moves the target to the side it has to come from, since it may have been left on the other
    // one.
    PlaceSlide(0);
    co_await Over(m_screenSwitchSpeed, [this](float share) { PlaceSlide(share); });
    EndSlide();
}

void LobbyTabs::PlaceSlide(float share) {
    m_slid = share;
    Object& from = *content[selectedScreen];
    Object& to = *content[targetScreen];
    const int steps = targetScreen - selectedScreen;
    // From tab 1 to tab 3, steps is 2 and side is 1: the old screen leaves to the left, the new
    // one enters from the right, and the highlight travels 2 * 597.5 = 1195.
    const float side = steps > 0 ? 1 : -1;
    from.SetAnchoredX(SmoothStep(0, -side * from.Size().x, share));
    to.SetAnchoredX(SmoothStep(side * to.Size().x, 0, share));
    contentBtn->SetAnchoredX(contentBtnItems[selectedScreen]->AnchoredPosition().x +
                             SmoothStep(0, float(steps) * k_tabStep, share));
}

void LobbyTabs::EndSlide() {
    PlaceSlide(1);
    content[selectedScreen]->Get<Canvas>().SetEnabled(false);
    ColourLabel(*contentBtnItemsText[selectedScreen], false);
    ColourLabel(*contentBtnItemsText[targetScreen], true);
    // Must come after the lines above, which need the old index to place the screens and to switch
    // off the right canvas.
    selectedScreen = targetScreen;
    contentBtnItemsIcon[selectedScreen]->PlayTrick();
    onSlideEnded.Raise(selectedScreen);
}

void LobbyTabs::SetNotificationCount(int id, int idShop, int type, int value) {
    const int oldCount = NotificationCount(id);
    m_counts.Change(id, idShop, type, value);
    contentBtnIconNotificationValue[id]->SetText(std::to_string(NotificationCount(id)));
    if (NotificationCount(id) > 0) {
        StartRoutine(ShowNotificationCoroutine(id, oldCount));
        return;
    }
    Object& badge = *contentBtnIconNotification[id];
    Tweens::Kill(badge);
    TweenScale(badge, 0, LobbyController::DURATION_ICON_NOTIFICATION_HIDE)
        .SetEase(Ease::InBack)
        .OnComplete(badge, [&badge] { badge.SetActive(false); });
}

Routine LobbyTabs::ShowNotificationCoroutine(int id, int oldCount) {
    constexpr float SECONDS = LobbyController::DURATION_ICON_NOTIFICATION_SHOW;
    if (bottomBar->AnchoredPosition().y != 0) co_await Seconds(0.5f);
    // Read again because the count may have changed during the wait. If it has dropped to 0, the
    // badge must stay hidden.
    const int count = NotificationCount(id);
    if (count <= 0) co_return;

    Object& badge = contentBtnIconNotification[id]->SetActive(true);
    Tweens::Kill(badge);
    // On a full-size badge, going from 2 to 3 punches with entry 0 and from 3 to 2 with entry 1. A
    // badge at another scale grows to 1 instead.
    if (badge.Scale().x == 1 && count != oldCount)
        TweenPunchScale(badge, Vec2(LobbyController::PUNCH_SCALE_ICON_NOTIFICATION[count > oldCount ? 0 : 1]), SECONDS);
    else
        TweenScale(badge, 1, SECONDS).SetEase(Ease::OutBack);
}

} // namespace Quorvel::Casino::Lobby
