/*
 * Moves the player between the lobby's tabs, its separately loaded screens and the games. Two
 * guards work together: `disabledScrollAndPress` is the input lock, and `IsInTransition` tells
 * whether a screen or game is taking over. A screen opens through one coroutine that hides the
 * lobby, swaps scenes and hands control to the screen, which calls `ReturnFromScreenCoroutine`
 * when it closes. A game starts by writing the choice into the player's record, saving it and
 * asking the game manager to open it.
 */
#include "lobby/lobby_controller.h"

#include "core/audio/sound.h"
#include "core/flow/game_manager.h"
#include "core/flow/loading_parameters.h"
#include "core/flow/resource_manager.h"
#include "core/services/the.h"
#include "core/util/format.h"
#include "engine/ui/label.h"
#include "lobby/hand_over.h"
#include "lobby/lobby_screen_controller.h"
#include "lobby/offline/casino_settings_panel.h"
#include "lobby/offline/offline_casinos_script.h"
#include "lobby/rows/lobby_rows.h"
#include "lobby/rules/table_choice.h"
#include "lobby/shop_tab.h"
#include "lobby/tabs/lobby_tabs.h"
#include "lobby/tutorials.h"

namespace Quorvel::Casino {
namespace {

constexpr float TOP_BAR_HIDDEN_Y = 270;
constexpr float BOTTOM_BAR_HIDDEN_Y = -350;
constexpr float START_LOCK_SECONDS = 0.5f;

} // namespace

LobbyController& LobbyController::Current() {
    return dynamic_cast<LobbyController&>(*The::GameManager().Lobby);
}

// The lock set here holds until the call that `Start` schedules half a second after it has set up
// the tabs and rows.
void LobbyController::Awake() {
    DisableScrollAndPress();
    tabs->onSlideEnded.Connect(*this, &LobbyController::OnSlideEnded);
}

void LobbyController::Start() {
    ShowTotals();
    tabs->Reset();
    rows->Reset();
    SetCasinoSettings();
    // An `activeGame` of -1 means that there is no game to return to, and the tabs stay as `Reset`
    // left them. Otherwise the game's tab is brought up, and for the offline casino also the last
    // card of its row.
    if (const int game = LoadingParameters::activeGame; game != -1) {
        tabs->SlideTo(TabOfGame(game));
        if (LoadingParameters::activeGameCasino == GamesDefs::ID_CASINO_OFFLINE) rows->ClickOnGameItemInstant(game, 1);
    }
    Invoke(START_LOCK_SECONDS, &LobbyController::EnableScrollAndPress);
}

void LobbyController::PlaySoundClick() {
    Sound::Play(*this, "ui/click");
}

void LobbyController::PlaySoundParticles() {
    Sound::Play(*this, "ui/reward");
}

// Opening is covered by the routine, and the rest by the screen itself. `CurrentLobbyScreen` is
// set before the routine ends, so there is no gap between the two in which a second screen could
// start.
bool LobbyController::IsInTransition() const {
    return m_openingScreen.IsRunning() || (CurrentLobbyScreen && !CurrentLobbyScreen->IsClosed()) ||
           The::GameManager().IsSwitching();
}

// The bars

void LobbyController::ShowTotals() {
    TotalBarText->SetText(Utilities::FormatMoney(The::Data().total));
    DiamondsBarText->SetText(Utilities::FormatMoney(The::Data().diamonds));
}

// The button shows whenever the record names a game, but at half alpha while a table may not be
// opened; `PressedBtnTable` makes the same check.
void LobbyController::SetCasinoSettings() {
    const PlayerData& data = The::Data();
    barTopBtnBackToTable->SetActive(data.activeGame != -1).SetAlpha(Lobby::MayOpenTable(data) ? 1 : 0.5f);
}

void LobbyController::SetOverlay(bool active) {
    overlayTopBarLobby->SetActive(active);
}

// A `shown` of 0 is fully off and 1 is at rest: 0.5 puts the top bar at 135 and the bottom bar at
// -175.
void LobbyController::PlaceBars(float shown) {
    m_topBar->At({0, Lerp(TOP_BAR_HIDDEN_Y, 0.f, shown)});
    m_bottomBar->At({0, Lerp(BOTTOM_BAR_HIDDEN_Y, 0.f, shown)});
}

void LobbyController::Present(float shown) {
    m_content->SetAlpha(shown);
    PlaceBars(shown);
}

// The chips may have changed while the lobby was away, so the cards are locked or unlocked again
// before the fade makes them visible.
Routine LobbyController::ShowLobbyCoroutine() {
    m_canvas->SetEnabled(true);
    m_canvas->Owner().SetBlocksInput(true);
    CheckTotalForEntryToCasinos();
    Present(0);
    co_await Over(m_lobbyAnimationSpeed, [this](float share) { Present(SmoothStep(0, 1, share)); });
}

Routine LobbyController::HideLobbyCoroutine() {
    // A reward claimed now would be paid behind the screen that is coming.
    m_canvas->Owner().SetBlocksInput(false);
    EndDrag();
    co_await Over(m_lobbyAnimationSpeed, [this](float share) { Present(SmoothStep(1, 0, share)); });
    // The canvas goes off only after the fade, which needs it to be seen.
    m_canvas->SetEnabled(false);
}

// Tabs and rows

int LobbyController::SelectedScreen() const {
    return tabs->SelectedScreen();
}

void LobbyController::PressedBtnContent(int id) {
    if (disabledScrollAndPress || id == tabs->TargetScreen()) return;
    PlaySoundClick();
    ShowTab(id);
}

// "Shop" is a tab of the lobby, and any other name is taken as a lobby screen to load.
void LobbyController::OpenPlace(const std::string& place) {
    if (place != "Shop") return OpenLocking(place);
    if (!disabledScrollAndPress && tabs->TargetScreen() != ID_SHOP) ShowTab(ID_SHOP);
}

void LobbyController::ShowTab(int id) {
    // `TargetScreen` must be read before `SlideTo`, while it still names the tab being left.
    if (HIDE_CARD_INFO) rows->HideCardInfo(tabs->TargetScreen());
    CheckTotalForEntryToCasinos();
    tabs->SlideTo(id);
}

void LobbyController::OnSlideEnded(int tab) {
    CheckTotalForEntryToCasinos();
    if (ShopTab* shop = Owner().Find<ShopTab>(); shop && tab == ID_SHOP) shop->ForcedNavigationItemReselect();
}

void LobbyController::SetNotificationCount(int id, int idShop, int type, int value) {
    tabs->SetNotificationCount(id, idShop, type, value);
}

void LobbyController::BeginDrag(float pointerX) {
    if (!disabledScrollAndPress) rows->BeginDrag(pointerX);
}

void LobbyController::Drag(float pointerX) {
    rows->Drag(pointerX);
}

void LobbyController::EndDrag() {
    rows->EndDrag();
}

// The rows decide whether the click counts; a refused one makes no sound.
void LobbyController::ClickOnGameItem(int gameId, int id) {
    if (rows->ClickOnGameItem(gameId, id)) PlaySoundClick();
}

void LobbyController::CheckTotalForEntryToCasinos() {
    rows->CheckTotalForEntryToCasinos();
}

// Lobby screens

void LobbyController::OpenLocking(std::string name) {
    // Both checks come before the lock is taken. `OpenLobbyScreen` does nothing during a
    // transition, so locking first would leave a lock that no new screen releases.
    if (disabledScrollAndPress || IsInTransition()) return;
    DisableScrollAndPress();
    OpenLobbyScreen(std::move(name));
}

void LobbyController::PressedBtnAvatar() {
    if (IsInTransition()) return;
    // Remembers whether the lobby was already locked. If it was, `ReturnFromScreenCoroutine`
    // leaves the lock on; if not, it unlocks as usual. The transition check above keeps a second
    // press from overwriting this for a screen that is still open.
    m_lockOutlastsScreen = disabledScrollAndPress;
    OpenLobbyScreen("CharacterCustomization");
}

void LobbyController::OpenLobbyScreen(std::string name) {
    if (!IsInTransition()) RestartRoutine(m_openingScreen, OpenLobbyScreenCoroutine(std::move(name)));
}

Routine LobbyController::OpenLobbyScreenCoroutine(std::string name) {
    // 1. The lobby steps away behind the loading message, and the screen's scene takes the last one's place.
    const std::string sceneName = "Scene" + name;
    MasterController& master = *The::GameManager().Master;
    co_await HideLobbyCoroutine();
    co_await master.ShowLoadingMessage();
    // A screen closed without unloading is still held in `CurrentLobbyScreen`, so its scene goes
    // before the new one loads.
    co_await The::ResourceManager().UnloadSceneCoroutine(CurrentLobbyScreen);
    co_await The::ResourceManager().LoadSceneCoroutine(sceneName);

    // 2. A screen that cannot be opened says so in the log and brings the lobby back, as if it had been closed.
    Scene* scene = Scenes::Find(sceneName);
    // A scene that was not found and a scene without a screen controller both end as null, but
    // only the second has anything to unload.
    CurrentLobbyScreen = scene ? scene->Top().FindInChildren<LobbyScreenController>() : nullptr;
    if (!CurrentLobbyScreen) {
        Console::Warning("LOBBY> {} cannot be opened", sceneName);
        if (scene) Scenes::Unload(*scene);
        Scenes::SetActive(Owner().GetScene());
        co_await master.HideLoadingMessage();
        // Awaited inside the opening routine, so `IsInTransition` stays true until the lobby is
        // fully back.
        co_await ReturnFromScreenCoroutine();
        co_return;
    }

    // 3. The screen is set up while hidden, and shown once the message is gone.
    CurrentLobbyScreen->Initialize(*this);
    CurrentLobbyScreen->GetCanvas().SetEnabled(false);
    co_await master.HideLoadingMessage();
    CurrentLobbyScreen->GetCanvas().SetEnabled(true);
    // False because the lobby was already hidden in step 1.
    CurrentLobbyScreen->Open(false);
}

Routine LobbyController::ReturnFromScreenCoroutine() {
    ShowTotals();
    SetCasinoSettings();
    co_await ShowLobbyCoroutine();
    if (!m_lockOutlastsScreen) EnableScrollAndPress();
}

// Games

void LobbyController::PressedCasinoBtnPlay(int gameId, int casinoId) {
    if (IsInTransition()) return;
    PlaySoundClick();
    // Kept for `CasinoPlay` and for the settings panel's Play button, which passes no ids of its
    // own.
    m_gameId = gameId;
    m_casinoId = casinoId;
    if (casinoId != GamesDefs::ID_CASINO_OFFLINE) return CasinoPlay();
    if (Lobby::PlayerChoices(gameId).empty()) return;

    // A pending tutorial skips the panel and takes the first choice of players, index 0. The
    // roulette goes to the panel even then.
    if (gameId != GamesDefs::ID_GAME_ROULETTE && Lobby::IsTutorialPending(gameId)) {
        The::Data().casinoOfflineNumberOfPlayers[gameId] = 0;
        PressedCasinoSettingsBtnPlay();
    } else {
        casinoSettings->OpenCasinoSettings(gameId);
    }
}

void LobbyController::CasinoPlay() {
    PlayerData& data = The::Data();
    Console::Line("CASINO PLAY> gameId: {}, casinoId: {}", m_gameId, m_casinoId);
    // Of the casinos that are not offline, only the slots lead to a game here; other games end at
    // the log line.
    if (m_gameId != GamesDefs::ID_GAME_SLOTS || !Lobby::MayOpenTable(data)) return;
    data.activeGame = m_gameId;
    data.activeGameCasino = m_casinoId;
    The::SaveData();
    The::GameManager().OpenGame(GameType::Slots);
    SetCasinoSettings();
}

void LobbyController::PressedCasinoSettingsBtnPlay() {
    if (IsInTransition()) return;
    Console::Line("CASINO SETTINGS PLAY> gameId: {}, casinoId: {}", m_gameId, m_casinoId);
    if (!Lobby::MayOpenTable(The::Data()) || Lobby::PlayerChoices(m_gameId).empty()) return;

    const bool poker = m_gameId == GamesDefs::ID_GAME_POKER;
    // Poker takes its casino from the offline casino selector, and the other games take the one
    // stored by the last Play.
    Lobby::ChooseOfflineTable(The::Data(), m_gameId, poker ? scriptOfflineCasinos->GetSelectedCasino() : m_casinoId);
    The::SaveData();
    The::GameManager().OpenGame(GameType(m_gameId));
    Lobby::SetLoadingParams();
    // Returns at once if the panel is not active, as when a tutorial skipped it.
    casinoSettings->PressedCasinoSettingsBtnClose();
    SetCasinoSettings();
}

void LobbyController::PressedBtnTable() {
    PlayerData& data = The::Data();
    if (!Lobby::MayOpenTable(data) || data.activeGame == -1 || disabledScrollAndPress || IsInTransition()) return;
    PlaySoundClick();
    // The selection may have changed since the table was left, so poker's casino is read again
    // before the parameters are filled.
    if (data.activeGame == GamesDefs::ID_GAME_POKER) data.activeGameCasino = scriptOfflineCasinos->GetSelectedCasino();
    Lobby::SetLoadingParams();

    GameManager& manager = The::GameManager();
    // `sceneName` was just filled by `SetLoadingParams`. If the game still held by the manager
    // lives in that scene, it is reopened as it is; otherwise the game is opened by its type.
    if (manager.Game && manager.Game->Owner().GetScene().Name() == LoadingParameters::sceneName)
        manager.OpenGame(*manager.Game);
    else
        manager.OpenGame(GameType(data.activeGame));
}

void LobbyController::OnBackFromGame() {
    PlayerData& data = The::Data();
    // Each table has handed the wallet what it won or lost, so the record holds the total.
    Console::Line("OnBackFromGame()> The.PlayerManager.Data.total: {}", data.total);
    The::SaveData();
    ShowTotals();
}

} // namespace Quorvel::Casino
