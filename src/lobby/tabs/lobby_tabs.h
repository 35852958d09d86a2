#pragma once

#include "engine/base/math.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "lobby/rules/tab_counts.h"

namespace Quorvel {
class Label;
}

namespace Quorvel::Casino::Lobby {

class TabIcon;

/// The five tabs of the bottom bar, their badges, and the slide between their screens.
class LobbyTabs : public Component {
public:
    static constexpr float k_tabStep = 597.5f;

    template <class T>
    using ByTab = std::array<Ref<T>, LobbyTabsDefs::TOTAL_SCREENS>;
    /// The tabs' screens, each with a canvas of its own.
    ByTab<Object> content;
    ByTab<Object> contentBtnItems;
    ByTab<TabIcon> contentBtnItemsIcon;
    ByTab<Label> contentBtnItemsText;
    ByTab<Object> contentBtnIconNotification;
    ByTab<Label> contentBtnIconNotificationValue;
    /// The highlight behind the selected tab.
    WIRED(Object, contentBtn);
    WIRED(Object, bottomBar);
    float m_screenSwitchSpeed = 0.2f;

    Signal<int> onSlideEnded;

    /// It changes when a slide ends.
    int SelectedScreen() const { return selectedScreen; }
    /// The tab that is selected once the running slide, if any, has ended.
    int TargetScreen() const { return targetScreen; }

    /// Shows the shop and clears the badges.
    void Reset();
    /// A running slide is completed first.
    void SlideTo(int id);

    void SetNotificationCount(int id, int idShop, int type, int value);
    int NotificationCount(int id) const { return m_counts.notificationsCount[id]; }

private:
    /// A slide under way keeps to the screens' widths as they stand, also the moment the screen changes shape.
    void Awake() override;
    void SetNotificationIcons();
    Routine ScreenSwipeCoroutine();
    void PlaceSlide(float share);
    void EndSlide();
    Routine ShowNotificationCoroutine(int id, int oldCount);

    TabCounts m_counts;
    /// The running slide.
    RoutineHandle pomCoroutine;
    /// How far it has come.
    float m_slid = 0;
    int selectedScreen = LobbyTabsDefs::ID_SHOP;
    int targetScreen = LobbyTabsDefs::ID_SHOP;
};

} // namespace Quorvel::Casino::Lobby
