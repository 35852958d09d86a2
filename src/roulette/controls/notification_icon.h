#pragma once

#include "engine/scene/component.h"

namespace Quorvel::Casino::Roulette {

class Sounds;

/// The mark that invites the player to try a button. It appears at most once in a run.
class NotificationIcon : public Component {
public:
    WIRED(Object, icon);
    WIRED(Sounds, sounds);
    /// Breathes for as long as the mark is shown.
    Ref<Object> pulsing;
    float delay = 2;

    void Show();
    void Hide();

private:
    void Awake() override;

    Routine ShowCoroutine();
    Routine HideCoroutine();

    bool m_shownOnce = false;
};

} // namespace Quorvel::Casino::Roulette
