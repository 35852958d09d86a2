/*
 * Drives the poker table from a single endless routine. Each pass reads the state, asks the rules
 * for the step due, and awaits the table part that plays it, so steps don't overlap and the shared
 * record alone decides what comes next. Signals link the parts: presses go to the turn, a paid
 * hand to the player's chips, a removal to the way out. Leaving and returning run beside that
 * loop, which keeps playing behind the lobby.
 */
#include "poker/table/game_controller_poker.h"

#include "core/flow/game_manager.h"
#include "core/flow/loading_parameters.h"
#include "core/services/the.h"
#include "engine/tween/tween.h"
#include "poker/seats/controls/bet_list_script.h"
#include "poker/seats/controls/game_controls.h"
#include "poker/seats/croupier_script.h"
#include "poker/seats/dialogs/dialogs_script.h"
#include "poker/seats/rankings/hand_rankings_script.h"
#include "poker/seats/seat/player_script.h"
#include "poker/seats/seat/players_controller_script.h"
#include "poker/seats/sounds_script.h"
#include "poker/table/rules/seating.h"

namespace Quorvel::Casino::Poker {

using namespace PokerDefs;

void GameControllerPoker::Start() {
    // The links are made before the play routine starts, so that a signal raised in its first
    // steps finds its receiver.
    controls->onAction.Connect(*turn, &TurnScript::PressedAction);
    presence->onRemoved.Connect(*this, &GameControllerPoker::KickPlayerFromTable);
    showdown->onHandPaid.Connect(*player, &PlayerControllerPoker::Settle);
    // A changed stack can alter both the order of the players and the limits of a bet being chosen
    // at that moment.
    player->onTotalTaken.Connect(*this, [this] {
        nextHand->ShowPlayersOrder(true);
        turn->RefreshControls();
    });
    Invoke(0.25f, [this] { scriptCroupier->ShowCroupier(); });
    StartRoutine(PlayCoroutine());
}

void GameControllerPoker::Update() {
    // Set every frame, because the tutorial can take hold of the player or let go at any time.
    btnLobby->SetInteractable(m_btnLobbyShown && !tutorial->HoldsPlayer());
    // A table behind the lobby takes no input.
    if (KeyPressed(Key::Back) && !player->IsInLobby()) PressedBack();
}

Routine GameControllerPoker::PlayCoroutine() {
    // SitDown has to come first: InitCoroutine draws what the record holds, and is told whether
    // the table is new.
    co_await InitCoroutine(player->SitDown());
    while (true) {
        const State state = GetState(Record());
        const bool paying = state == State::Showdown || state == State::Evaluation;
        if (paying) HideBtnLobby();
        // Relies on the order of the State values: the list is available from PreFlop on, except
        // while a hand is being shown and paid.
        scriptHandRankings->SetListEnabled(state >= State::PreFlop && !paying);
        co_await StepCoroutine(GetNextStep(Record()));
    }
}

Routine GameControllerPoker::StepCoroutine(Step step) {
    // Plays one step of the hand, which the rules chose from the record; each part of the table plays its own steps.
    switch (step) {
    case Step::Rest: co_await RestCoroutine(); break;
    case Step::DealInitialDrawCard: co_await dealerDraw->DealInitialDrawCardCoroutine(); break;
    case Step::FindHighestCard: co_await dealerDraw->FindHighestCardCoroutine(); break;
    case Step::FinishInitialDraw: co_await dealerDraw->InitialDrawResultCoroutine(); break;
    case Step::PostBlind: co_await street->PostBlindCoroutine(); break;
    case Step::DealHoleCard: co_await street->DealHoleCardCoroutine(); break;
    case Step::BurnCard: co_await street->BurnCardCoroutine(); break;
    case Step::DealCommunityCard: co_await street->DealCommunityCardCoroutine(); break;
    case Step::StartBettingRound: co_await street->StartBettingRoundCoroutine(); break;
    case Step::MakeAction: co_await turn->NextPlayerTurnCoroutine(); break;
    case Step::NextPlayerTurn: NextPlayerTurn(Record()); break;
    case Step::EndOfBettingRound: co_await street->EndOfBettingRoundCoroutine(); break;
    case Step::ShowCards: co_await showdown->ShowdownCoroutine(); break;
    case Step::Pay: co_await showdown->EvaluationCoroutine(); break;
    case Step::ClearTable: co_await nextHand->ClearTableCoroutine(); break;
    case Step::StartNextHand: co_await nextHand->StartNextHandCoroutine(true); break;
    case Step::SeatNextHand:
        co_await nextHand->SeatNextHandCoroutine();
        // Undoes the hiding done when the hand came to be shown and paid, now that the next hand
        // is seated.
        ShowBtnLobby();
        if (needToRestart)
            co_await RestartGameAfterTutorialCoroutine();
        else if (GetNextStep(Record()) == Step::Rest)
            co_await Seconds(2);
        break;
    }
}

Routine GameControllerPoker::InitCoroutine(bool newTable) {
    const Table& table = Record();
    // Kept apart from the record's own flag, so that the end of the hand can still tell that this
    // table began as a tutorial.
    needToRestart = table.tutorial;
    scriptPlayers->InitPlayers(table.playersTotal, newTable);
    presence->Init();
    nextHand->ShowPlayersOrder(true);
    tableInfo->InitTableInfo(table.bigBlindValue);
    scriptCards->InitCards();
    gameChips->InitGameChips();
    pot->InitPot();
    scriptHandRankings->Init();
    scriptDialogs->InitDialogs();
    controls->InitGameControls();
    GetState(table) >= State::PreFlop ? controls->ShowHandRankingsBtn(true) : controls->HideHandRankingsBtn(true);
    tutorial->Init(table.tutorial && table.savedGame);
    // Runs for a new table too, where seats without a bet or an all-in flag add nothing to the
    // display.
    LoadSavedGame();

    co_await Seconds(0.5f);
    if (GetState(table) == State::InitialDraw && !table.initialDrawComplete)
        co_await dealerDraw->InitInitialDrawCoroutine();
}

// Puts back what the general set-up leaves out: seats that are out of the hand are hidden, bets
// lie in front of their owners, and all-in warnings return if betting is still under way. Empty
// seats are skipped.
void GameControllerPoker::LoadSavedGame() {
    const Table& table = Record();
    for (int seat = 0; seat < MAX_PLAYERS; ++seat) {
        if (!IsSeated(table, seat)) continue;
        if (!IsInHand(table, seat)) scriptPlayers->Seat(seat).HidePlayer();
        if (table.actualBet[seat] > 0) scriptPlayers->Seat(seat).BetChipsAfterLoadGame(table.actualBet[seat]);
        if (table.allInFlag[seat] && IsBettingState(table)) scriptPlayers->ShowAllInWarningForced(seat);
    }
    if (IsBettingState(table) && !table.dealCardsFlag) scriptCards->CheckPlayersCombination();
}

// Holds the table until the player can be dealt in, then either keeps the present table or seats a
// new one.
Routine GameControllerPoker::RestCoroutine() {
    Table& table = Record();
    co_await Until([this] { return presence->IsPresent(); });
    // The table is kept only if the player came back through the away overlay, exactly one seat is
    // still in the hand, it isn't the player's, and the stack covers a big blind. With a big blind
    // of 100, a stack of 100 is enough and 99 leads to a new table.
    if (presence->IsBackFromKeyboard() && CountSeats(table, IsInHand) == 1 && !IsInHand(table, PLAYER_ID) &&
        table.playersTotal[PLAYER_ID] >= table.bigBlindValue) {
        PrepareNextGameWithPlayer(table, Random::Stream("poker"));
        scriptPlayers->Seat(PLAYER_ID).ShowPlayer();
        controls->HideHandRankingsBtn(false);
        co_await dealerDraw->InitInitialDrawCoroutine();
        co_return;
    }
    SeatNewTable(table, LoadingParameters::activeGameNumberOfPlayers, Random::Stream("poker"));
    co_await InitCoroutine(true);
}

// The play loop awaits this routine, so no further step is played until the player has gone to the
// lobby and come back.
Routine GameControllerPoker::RestartGameAfterTutorialCoroutine() {
    needToRestart = false;
    tutorial->Init(false);
    // If the player is already in the lobby, the press that follows does nothing, because CanLeave
    // is false there.
    co_await Until([this] { return player->IsInLobby() || CanLeave(); });
    PressedBtnLobby();
    co_await Until([this] { return !player->IsInLobby(); });
    co_await Seconds(1);
    // Starts the hand here only if that is the step due, in order to pass false; otherwise the
    // loop picks up whatever the record asks for.
    if (GetNextStep(Record()) == Step::StartNextHand) co_await nextHand->StartNextHandCoroutine(false);
}

void GameControllerPoker::OnReturnToGame() {
    // A removal still waiting to run would otherwise send the returning player straight back out.
    StopRoutine(&GameControllerPoker::KickPlayerFromTableCoroutine);
    // The chips are settled before presence looks at them, so that chips gained in the lobby count
    // towards the big blind. The removed flag is read before OnReturnToGame can clear it.
    player->Return();
    const bool wasRemoved = presence->IsRemoved();
    presence->OnReturnToGame();
    if (wasRemoved) nextHand->ShowPlayersOrder(true);
}

// Closes one thing per press, in this order: emoji list, hand rankings, bet list. With none of
// them open it leaves for the lobby. A bet list stays open while the tutorial holds the player.
void GameControllerPoker::PressedBack() {
    if (scriptDialogs->IsEmojiListActive())
        scriptDialogs->HideEmojiList();
    else if (scriptHandRankings->IsHandRankingsShown())
        scriptHandRankings->PressedHandRankingsOverlay();
    else if (!scriptBetList->IsBetListShown())
        PressedBtnLobby();
    else if (!tutorial->HoldsPlayer())
        scriptBetList->PressedBetListOverlay();
}

void GameControllerPoker::ShowBtnLobby() {
    // The exchange yields the old value, so the fade starts only on a real change and repeated
    // calls don't restart it.
    if (!std::exchange(m_btnLobbyShown, true)) TweenAlpha(*btnLobby, 1, DURATION_GAME_CONTROLS_SHOW);
}

void GameControllerPoker::HideBtnLobby() {
    if (std::exchange(m_btnLobbyShown, false)) TweenAlpha(*btnLobby, 0, DURATION_GAME_CONTROLS_HIDE);
}

bool GameControllerPoker::CanLeave() const {
    // The alpha must be exactly 1, so a press during the fade in or out is refused.
    return m_btnLobbyShown && btnLobby->Alpha() == 1 && !tutorial->HoldsPlayer() && !player->IsInLobby() &&
           !The::GameManager().IsSwitching();
}

void GameControllerPoker::PressedBtnLobby() {
    if (!CanLeave() || !The::GameManager().Lobby) return;
    sounds->PlaySoundClick();
    if (scriptDialogs->IsEmojiListActive()) scriptDialogs->HideEmojiList();
    controls->DeselectIndirectControl();
    // Leave settles the chips and sets the flag for coming back, so it must run before the lobby
    // opens and reads them.
    player->Leave();
    The::GameManager().OpenLobby();
}

void GameControllerPoker::KickPlayerFromTable() {
    Console::Line("*** kick player from table ***");
    nextHand->ShowPlayersOrder(false);
    // A restart rather than a second start, so that two waits to leave never run side by side.
    RestartRoutine(&GameControllerPoker::KickPlayerFromTableCoroutine);
}

Routine GameControllerPoker::KickPlayerFromTableCoroutine() {
    co_await Seconds(0.5f);
    // The button may be hidden while a hand is paid, so the exit waits for it instead of being
    // lost.
    co_await Until([this] { return player->IsInLobby() || CanLeave(); });
    PressedBtnLobby();
}

} // namespace Quorvel::Casino::Poker
