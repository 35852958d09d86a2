#pragma once

#include "poker/table/cards/dealing_script.h"
#include "poker/table/pot/pot_script.h"

namespace Quorvel::Casino::Poker {

/// Plays out what comes before and after the turns of a street: blinds, cards, and the bets' way into the pot.
class StreetScript : public TablePart {
public:
    WIRED(CardsControllerScript, scriptCards);
    WIRED(DealingScript, dealing);
    WIRED(PotScript, pot);
    WIRED(GameControls, controls);

    Routine PostBlindCoroutine();
    Routine DealHoleCardCoroutine();
    Routine BurnCardCoroutine();
    Routine DealCommunityCardCoroutine();
    Routine StartBettingRoundCoroutine();
    Routine EndOfBettingRoundCoroutine();
};

} // namespace Quorvel::Casino::Poker
