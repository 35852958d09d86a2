#pragma once

#include "core/flow/game_controller.h"
#include "poker/table/flow/dealer_draw_script.h"
#include "poker/table/flow/next_hand_script.h"
#include "poker/table/flow/showdown_script.h"
#include "poker/table/flow/street_script.h"
#include "poker/table/flow/turn_script.h"
#include "poker/table/player_controller_poker.h"
#include "poker/table/rules/hand_flow.h"

namespace Quorvel::Casino::Poker {

/// The poker table. One routine asks the record for the step that is due and has it played out, for as long as the
/// scene is loaded, in front of the lobby or behind it.
class GameControllerPoker : public GameController {
public:
    WIRED(PlayerControllerPoker, player);
    WIRED(PlayerPresence, presence);
    WIRED(DealerDrawScript, dealerDraw);
    WIRED(StreetScript, street);
    WIRED(TurnScript, turn);
    WIRED(ShowdownScript, showdown);
    WIRED(NextHandScript, nextHand);
    WIRED(PokerTutorial, tutorial);

    WIRED(CardsControllerScript, scriptCards);
    WIRED(DealingScript, dealing);
    WIRED(PotScript, pot);
    WIRED(GameChipsScript, gameChips);
    WIRED(TableInfoScript, tableInfo);
    WIRED(Object, btnLobby);

    WIRED(PlayersControllerScript, scriptPlayers);
    WIRED(DialogsScript, scriptDialogs);
    WIRED(GameControls, controls);
    WIRED(BetListScript, scriptBetList);
    WIRED(HandRankingsScript, scriptHandRankings);
    WIRED(CroupierScript, scriptCroupier);
    WIRED(SoundsScript, sounds);

    void Initialize() override {}
    void OnBackToLobby() override { PressedBtnLobby(); }
    void OnReturnToGame() override;

    void PressedBtnLobby();
    void KickPlayerFromTable();

private:
    void Start() override;
    void Update() override;

    Routine PlayCoroutine();
    Routine StepCoroutine(Step step);
    /// Shows the table as the record has it.
    Routine InitCoroutine(bool newTable);
    void LoadSavedGame();
    Routine RestCoroutine();
    Routine RestartGameAfterTutorialCoroutine();
    Routine KickPlayerFromTableCoroutine();

    void PressedBack();
    void ShowBtnLobby();
    void HideBtnLobby();
    bool CanLeave() const;

    bool m_btnLobbyShown = true;
    /// From the tutorial's set-up until the table has sent the player to the lobby.
    bool needToRestart = false;
};

} // namespace Quorvel::Casino::Poker
