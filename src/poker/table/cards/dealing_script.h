#pragma once

#include "poker/table/cards/cards_controller_script.h"

namespace Quorvel::Casino::Poker {

/// Times the cards to the dealer's hands. Each routine lasts until the hands are free again.
class DealingScript : public TablePart {
public:
    WIRED(CardsControllerScript, scriptCards);
    WIRED(CroupierScript, scriptCroupier);

    /// Otherwise the dealer keeps the deck in hand and deals straight away.
    bool PLACE_CARDS_AFTER_SHUFFLE = false;

    bool HoldsDeck() const;
    Routine ShuffleCardsAnimation();
    /// Does nothing if the hands hold the deck already.
    Routine LiftCardsAnimation();
    Routine PlaceCardsAnimation();
    Routine DealCardCoroutine(DealtCard dealt);
    /// Lifts the deck on the way, if need be.
    Routine DiscardCardCoroutine(int card);

private:
    void TakeDeckAfter(float delay);
    Routine TakeDeckCoroutine(float delay);
    Routine MoveCardCoroutine(DealtCard dealt, float throwDuration);
};

} // namespace Quorvel::Casino::Poker
