#pragma once

#include "engine/scene/component.h"

namespace Quorvel {
class Skeleton;
}

namespace Quorvel::Casino::Lobby {

/// A tab's picture, which idles and does its trick when its tab is reached.
class TabIcon : public Component {
public:
    static constexpr float SCREEN_ICON_SCALE_MIN = 0.25f;
    static constexpr float SCREEN_ICON_SCALE_MAX = 0.275f;
    static constexpr float DURATION_SCREEN_ICON_SHOW = 0.25f;
    static constexpr float DURATION_SCREEN_ICON_HIDE = 0.25f;

    WIRED(Skeleton, skeleton);

    explicit TabIcon(int tab) : m_tab(tab) {}

    void SetSelected(bool selected);
    void PlayIdle();
    /// Returns to idling afterwards.
    void PlayTrick();

private:
    int m_tab;
};

} // namespace Quorvel::Casino::Lobby
