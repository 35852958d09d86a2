/*
 * Moves chips between the table's stack and the player's saved total, in both directions. Settle
 * does the work, called when a hand is paid, on leaving and returning, and around each frame's
 * routines while the lobby is in front.
 */
#include "poker/table/player_controller_poker.h"

#include "core/flow/game_manager.h"
#include "core/flow/loading_parameters.h"
#include "core/services/the.h"
#include "engine/scene/application.h"
#include "lobby/lobby_controller.h"
#include "poker/seats/seat/player_script.h"
#include "poker/table/rules/seating.h"

namespace Quorvel::Casino::Poker {

using PokerDefs::PLAYER_ID;

void PlayerControllerPoker::Awake() {
    Application::SetTargetFrameRate(FRAME_RATE);
    Record().gameCasino = LoadingParameters::activeGameCasino;
}

bool PlayerControllerPoker::SitDown() {
    The::SaveData();
    return Poker::SitDown(Record(), The::Wallet(), LoadingParameters::activeGameNumberOfPlayers,
                          Random::Stream("poker"));
}

void PlayerControllerPoker::Settle() {
    Table& table = Record();
    PlayerData& data = The::Data();
    // The exchange makes the first settlement outside the tutorial save the mark; later ones find
    // it set.
    if (!table.tutorial && !std::exchange(data.pokerTutorialDone, true)) The::SaveData();
    if (Poker::Settle(table, Wallet(data))) {
        The::SaveData();
        if (auto* lobby = The::GameManager().LobbyAs<LobbyController>(); lobby && m_inLobby) lobby->ShowTotals();
    }

    const std::int64_t stack = table.playersTotal[PLAYER_ID];
    // The other direction, after the table's own result is booked. An unchanged stack ends here,
    // so the frequent calls from the lobby raise no needless signal.
    TakeTotal(table, data.total);
    if (table.playersTotal[PLAYER_ID] == stack) return;
    Seat(PLAYER_ID).SetTotal(table.playersTotal[PLAYER_ID]);
    onTotalTaken.Raise();
}

void PlayerControllerPoker::Leave() {
    Settle();
    m_inLobby = true;
    // Chips already bet count too: a total of 0 with 500 in the pot still allows a return.
    LoadingParameters::backToTableFlag = The::Data().total > 0 || Record().totalBet[PLAYER_ID] > 0;
}

void PlayerControllerPoker::Return() {
    Application::SetTargetFrameRate(FRAME_RATE);
    Settle();
    m_inLobby = false;
}

void PlayerControllerPoker::SettleInLobby() {
    if (m_inLobby) Settle();
}

} // namespace Quorvel::Casino::Poker
