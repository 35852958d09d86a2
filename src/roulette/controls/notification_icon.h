#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace Quorvel::Casino::Roulette {

/// The mark that invites the player to try a button. It appears at most once in a run.
class NotificationIcon : public Component {
public:
    WIRED(Object, icon);
    /// Breathes for as long as the mark is shown.
    Ref<Object> pulsing;
    float delay = 2;
    Signal<> onShown;

    void Show();
    void Hide();

private:
    void Awake() override;

    Routine ShowCoroutine();
    Routine HideCoroutine();

    bool m_shownOnce = false;
};

} // namespace Quorvel::Casino::Roulette
