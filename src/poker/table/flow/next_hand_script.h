#pragma once

#include "poker/table/cards/dealing_script.h"
#include "poker/table/flow/player_presence.h"
#include "poker/table/pot/game_chips_script.h"

namespace Quorvel::Casino::Poker {

/// Plays out what lies between two hands.
class NextHandScript : public TablePart {
public:
    WIRED(CardsControllerScript, scriptCards);
    WIRED(DealingScript, dealing);
    WIRED(GameChipsScript, gameChips);
    WIRED(PlayerPresence, presence);
    WIRED(DialogsScript, scriptDialogs);
    WIRED(GameControls, controls);
    WIRED(HandRankingsScript, scriptHandRankings);

    Routine ClearTableCoroutine();
    /// Seats come and go, the chips move on, and a new chip leader is hailed.
    Routine SeatNextHandCoroutine();
    Routine StartNextHandCoroutine(bool shuffle);
    void ShowPlayersOrder(bool instant);

private:
    bool m_playerLeads = false;
};

} // namespace Quorvel::Casino::Poker
