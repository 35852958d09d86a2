#pragma once

#include "engine/base/signal.h"
#include "poker/table/cards/cards_controller_script.h"
#include "poker/table/pot/pot_script.h"
#include "poker/table/pot/table_info_script.h"

namespace Quorvel::Casino::Poker {

/// Plays out the end of a hand: the cards are shown and the pots are paid.
class ShowdownScript : public TablePart {
public:
    WIRED(CardsControllerScript, scriptCards);
    WIRED(PotScript, pot);
    WIRED(TableInfoScript, tableInfo);
    WIRED(DialogsScript, scriptDialogs);
    WIRED(HandRankingsScript, scriptHandRankings);
    /// In the step in which the last pot is paid.
    Signal<> onHandPaid;

    Routine ShowdownCoroutine();
    /// One payment: the last side pot, and those that go with it.
    Routine EvaluationCoroutine();

private:
    void ClearTheView();
};

} // namespace Quorvel::Casino::Poker
