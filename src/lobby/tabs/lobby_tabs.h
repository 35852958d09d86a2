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

    struct Tab {
        /// The tab's screen, with a canvas of its own.
        Ref<Object> content;
        Ref<Object> button;
        Ref<TabIcon> icon;
        Ref<Label> text;
        Ref<Object> notification;
        Ref<Label> notificationValue;
    };
    std::array<Tab, LobbyTabsDefs::TOTAL_SCREENS> tabs;
    /// The highlight behind the selected tab.
    WIRED(Object, contentBtn);
    WIRED(Object, bottomBar);
    float m_screenSwitchSpeed = 0.2f;

    Signal<int> onSlideEnded;

    /// It changes when a slide ends.
    int SelectedScreen() const { return m_selectedScreen; }
    /// The tab that is selected once the running slide, if any, has ended.
    int TargetScreen() const { return m_targetScreen; }

    /// Shows the shop and clears the badges.
    void Reset();
    /// A running slide is completed first.
    void SlideTo(int id);

    void SetNotificationCount(int id, int idShop, int type, int value);
    int NotificationCount(int id) const { return m_counts.notificationsCount[id]; }

private:
    Routine ScreenSwipeCoroutine();
    void PlaceSlide(float share);
    void EndSlide();
    Routine ShowNotificationCoroutine(int id, int oldCount);

    TabCounts m_counts;
    RoutineHandle m_slide;
    int m_selectedScreen = LobbyTabsDefs::ID_SHOP;
    int m_targetScreen = LobbyTabsDefs::ID_SHOP;
};

} // namespace Quorvel::Casino::Lobby
