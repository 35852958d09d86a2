/*
 * Shrinks the card on enter, and restores it on exit once no flip is running.
 */
#include "lobby/cards/event_trigger_casino_card.h"

#include "engine/tween/tween.h"
#include "lobby/cards/lobby_card.h"

namespace Quorvel::Casino {

void EventTriggerCasinoCard::SetSelected() {
    // A return still waiting for a flip would otherwise undo the shrink.
    m_release.Stop();
    TweenScale(Owner(), CARD_SCALE_MIN, DURATION);
}

Routine EventTriggerCasinoCard::SetDeselectedCoroutine() {
    while (cardController->IsRotating()) co_await Seconds(0.1f);
    TweenScale(Owner(), CARD_SCALE_DEFAULT, DURATION);
}

} // namespace Quorvel::Casino
