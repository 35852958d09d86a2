/*
 * Turns pointer enter and exit into a scale change on the card's object. Leaving starts a routine
 * that may wait for a flip, and entering again stops it through the shared handle, so the newest
 * pointer event decides the scale.
 */
#pragma once

#include "engine/ui/control.h"

namespace Quorvel::Casino {

class LobbyCard;

/// Shrinks a card a little while the finger rests on it.
class EventTriggerCasinoCard : public Control {
public:
    static constexpr float CARD_SCALE_DEFAULT = 1;
    static constexpr float CARD_SCALE_MIN = 0.98f;
    static constexpr float DURATION = 0.25f;

    WIRED(LobbyCard, cardController);

    bool TakesPress() const override { return false; }

private:
    void OnPointerEnter(const PointerEvent&) override { SetSelected(); }
    void OnPointerExit(const PointerEvent&) override { SetDeselected(); }

    void SetSelected();
    void SetDeselected() { RestartRoutine(m_release, SetDeselectedCoroutine()); }
    Routine SetDeselectedCoroutine();

    RoutineHandle m_release;
};

} // namespace Quorvel::Casino
