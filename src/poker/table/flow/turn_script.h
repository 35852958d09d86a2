#pragma once

#include "poker/table/cards/cards_controller_script.h"
#include "poker/table/flow/player_presence.h"
#include "poker/table/rules/betting.h"
#include "poker/table/tutorial/poker_tutorial.h"

namespace Quorvel::Casino::Poker {

/// Plays out one seat's turn.
class TurnScript : public TablePart {
public:
    WIRED(CardsControllerScript, scriptCards);
    WIRED(GameControls, controls);
    WIRED(PlayerPresence, presence);
    WIRED(PokerTutorial, tutorial);

    Routine NextPlayerTurnCoroutine();
    /// From the controls. It counts only once, and only on the player's turn.
    void PressedAction(PokerDefs::DirectAction action, std::int64_t betRaiseValue);
    /// The player's stack has changed, and with it what they can bet.
    void RefreshControls();

private:
    Routine PlayersTurnCoroutine();
    Routine AfterPlayersTurnCoroutine();
    Routine DecisionMakingCoroutine(int seat);
    std::optional<Decision> GetPreselection() const;
    void Act(int seat, Decision decision);
    void ShowAction(const Action& action);
    void ShowChipsPutIn(const Action& action);
};

} // namespace Quorvel::Casino::Poker
