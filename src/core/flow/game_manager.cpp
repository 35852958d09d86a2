/*
 * Runs the switches between roulette, the lobby and one loaded game as routines that hide one
 * scene and bring another forward. Public calls choose a routine and hand it to Switch, which lets
 * one run at a time; SwitchCoroutine blocks input around it and then opens any place the lobby was
 * asked to show. Roulette is suspended and resumed, while another game is loaded afresh or
 * returned to. The routines share Game, Lobby and Menu, and their order matters: a scene is
 * unhidden before its canvas is enabled or its fade begins.
 */
#include "core/flow/game_manager.h"

#include <utility>

#include "core/flow/loading_parameters.h"
#include "core/flow/resource_manager.h"
#include "core/flow/run_state.h"
#include "core/services/the.h"
#include "engine/scene/application.h"
#include "engine/ui/input.h"

namespace Quorvel::Casino {
namespace {

Scene& SceneOf(const Component& component) {
    return component.Owner().GetScene();
}

void BringForward(const Component& component) {
    SceneOf(component).SetHidden(false);
    Scenes::SetActive(SceneOf(component));
}

/// Makes the lobby's back-to-table button lead to roulette.
void HandRouletteOver() {
    PlayerData& data = The::Data();
    data.activeGame = LoadingParameters::activeGame = GamesDefs::ID_GAME_ROULETTE;
    data.activeGameCasino = LoadingParameters::activeGameCasino = GamesDefs::ID_CASINO_OFFLINE;
    // The record and LoadingParameters get the same value; an American table gives false in both.
    data.activeGameEuropeanTable = LoadingParameters::activeGameEuropeanTable = !The::RouletteData().americanRoulette;
    data.backToTableFlag = LoadingParameters::backToTableFlag = true;
    The::SaveData();
}

} // namespace

void GameManager::Awake() {
    Singleton::Awake();
    Application::SetTargetFrameRate(k_targetFrameRate);
    RunState::Begin();
    Owner().KeepAcrossScenes();
    for (const Template& prefab : m_systemPrefabs) Instantiate(Owner(), prefab);
}

void GameManager::OpenGame(GameType game) {
    Switch(game == GameType::Roulette ? ResumeRouletteCoroutine() : OpenGameCoroutine(game));
}

void GameManager::OpenGame(GameController& controller) {
    Switch(ReturnToGameCoroutine(controller));
}

void GameManager::OpenLobby() {
    if (Game && Lobby) Switch(OpenLobbyCoroutine());
}

void GameManager::OpenLobbyFromRoulette(std::string place) {
    // m_switching is checked here as well as in Switch: without that, a dropped request would
    // still leave its place behind, and the running switch would open it at its end.
    if (!Menu || !Lobby || m_switching) return;
    m_placeOnArrival = std::move(place);
    Switch(LeaveRouletteCoroutine());
}

void GameManager::Switch(Routine steps) {
    if (!m_switching) StartRoutine(SwitchCoroutine(std::move(steps)));
}

Routine GameManager::SwitchCoroutine(Routine steps) {
    SetSwitching(true);
    co_await steps;
    SetSwitching(false);
    // m_switching is false again by now, so OpenPlace may itself ask for a switch. The exchange
    // empties the stored place, so the next switch does not open it again.
    if (!m_placeOnArrival.empty() && Lobby) Lobby->OpenPlace(std::exchange(m_placeOnArrival, {}));
}

void GameManager::SetSwitching(bool switching) {
    m_switching = switching;
    Input::SetKeysBlocked(switching);
    // Master is set in MasterController::Start, so it can still be empty before that.
    if (Master) Master->SetInputBlocked(switching);
}

Routine GameManager::OpenGameCoroutine(GameType game) {
    // 1. Behind the loading message, the last game is unloaded and this one loaded, hidden.
    const std::string sceneName = ResourceManager::SceneName(game);
    co_await Master->ShowLoadingMessage();

    Ref<GameController> opened;
    if (Scenes::IsRegistered(sceneName)) {
        co_await The::ResourceManager().UnloadSceneCoroutine(Game);
        co_await The::ResourceManager().LoadSceneCoroutine(game);
        Scene& scene = *Scenes::Find(sceneName);
        scene.SetHidden(true);
        opened = scene.Top().FindInChildren<GameController>();
        if (!opened) Scenes::Unload(scene);
    }
    // 2. A game that cannot be opened leaves the player in the lobby, and the total handed over is dropped.
    if (!opened) {
        Console::Warning("GAME> {} cannot be opened", sceneName);
        co_await Master->HideLoadingMessage();
        co_return;
    }

    // 3. The lobby steps away while the message goes, then the game comes forward and fades in, and only then starts.
    Game = opened;
    Game->m_canvas->SetEnabled(false);
    // Awaiting this handle below keeps the game from coming forward before the lobby's scene is
    // hidden, whichever of the two routines takes longer.
    const RoutineHandle lobbyLeaving = StartRoutine(PutLobbyAway());
    co_await Master->HideLoadingMessage();
    co_await lobbyLeaving;

    BringForward(*Game);
    Game->m_canvas->SetEnabled(true);
    co_await Game->FadeInCoroutine();
    Game->Initialize();
}

Routine GameManager::ReturnToGameCoroutine(Ref<GameController> controller) {
    controller->OnReturnToGame();
    co_await PutLobbyAway();
    BringForward(*controller);
    controller->m_canvas->SetEnabled(true);
    co_await controller->FadeInCoroutine();
}

Routine GameManager::OpenLobbyCoroutine() {
    // The lobby's scene is back before the game fades out, so the fade uncovers the lobby; the
    // game's own scene is hidden only once its fade has ended.
    BringLobbyBack();
    Lobby->m_canvas->SetEnabled(true);
    co_await Game->FadeOutCoroutine();
    Game->m_canvas->SetEnabled(false);
    SceneOf(*Game).SetHidden(true);
    co_await Lobby->ShowLobbyCoroutine();
}

Routine GameManager::LeaveRouletteCoroutine() {
    HandRouletteOver();
    // Kept so that ResumeRouletteCoroutine can restore it; the rate in force here may differ from
    // the 60 set in Awake.
    m_rouletteFrameRate = Application::TargetFrameRate();
    co_await Menu->HideMainCoroutine();
    SceneOf(*Menu).SetHidden(true);
    Menu->Suspend();
    BringLobbyBack();
    co_await Lobby->ShowLobbyCoroutine();
}

Routine GameManager::ResumeRouletteCoroutine() {
    co_await NextFrame();
    if (!Menu) co_return;

    co_await The::ResourceManager().UnloadSceneCoroutine(Game);
    co_await PutLobbyAway();
    Application::SetTargetFrameRate(m_rouletteFrameRate);
    BringForward(*Menu);
    Menu->Resume();
    co_await Menu->ShowMainCoroutine();
}

Routine GameManager::PutLobbyAway() {
    if (!Lobby) co_return;
    co_await Lobby->HideLobbyCoroutine();
    SceneOf(*Lobby).SetHidden(true);
}

void GameManager::BringLobbyBack() {
    BringForward(*Lobby);
    Lobby->OnBackFromGame();
    Lobby->SetCasinoSettings();
}

} // namespace Quorvel::Casino
