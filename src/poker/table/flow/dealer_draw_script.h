#pragma once

#include "poker/table/cards/dealing_script.h"
#include "poker/table/pot/game_chips_script.h"

namespace Quorvel::Casino::Poker {

/// Plays out the draw for the dealer's chip.
class DealerDrawScript : public TablePart {
public:
    WIRED(CardsControllerScript, scriptCards);
    WIRED(DealingScript, dealing);
    WIRED(GameChipsScript, gameChips);
    WIRED(DialogsScript, scriptDialogs);

    /// The shuffle, unless cards are out already, and the announcement.
    Routine InitInitialDrawCoroutine();
    Routine DealInitialDrawCardCoroutine();
    Routine FindHighestCardCoroutine();
    /// Shows the winner, hands out the chips and shuffles for the first hand.
    Routine InitialDrawResultCoroutine();

private:
    /// A tap anywhere cuts it short.
    Routine DialogDelayCoroutine(float seconds);
};

} // namespace Quorvel::Casino::Poker
