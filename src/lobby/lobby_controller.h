#pragma once

#include "core/defs/games_defs.h"
#include "core/flow/lobby_base.h"
#include "engine/base/signal.h"
#include "lobby/rules/lobby_tabs_defs.h"

namespace Quorvel {
class Label;
}

namespace Quorvel::Casino {

class LobbyAvatar;
class LobbyScreenController;
class OfflineCasinosScript;
class TopBar;

namespace Lobby {
class CasinoSettingsPanel;
class LobbyRows;
class LobbyTabs;
} // namespace Lobby

/// The hub between the games, the shop and the lobby screens. It lives for the whole run, and its object carries
/// whatever else does so on the lobby's behalf: `LobbyController::Current().Owner().Find<T>()`.
class LobbyController : public LobbyBase, public LobbyTabsDefs {
public:
    enum class LobbyScreen { Main, Wheels, Tickets, CharacterCustomization, RoyalPass, Leaderboards, Settings, Game };

    // For every badge of the lobby and its screens. The punch is for a count that rises, and one that falls.
    static constexpr float DURATION_ICON_NOTIFICATION_SHOW = 0.25f;
    static constexpr float DURATION_ICON_NOTIFICATION_HIDE = 0.25f;
    static constexpr std::array PUNCH_SCALE_ICON_NOTIFICATION{0.2f, 0.1f};

    WIRED(Lobby::LobbyTabs, tabs);
    WIRED(Lobby::LobbyRows, rows);
    WIRED(Lobby::CasinoSettingsPanel, casinoSettings);
    WIRED(OfflineCasinosScript, scriptOfflineCasinos);
    WIRED(TopBar, topBar);
    WIRED(Object, m_topBar);
    WIRED(Object, m_bottomBar);
    WIRED(Object, m_content);
    WIRED(Label, TotalBarText);
    WIRED(Label, DiamondsBarText);
    /// Where flights of chips and diamonds land.
    WIRED(Object, totalIcon);
    WIRED(Object, diamondIcon);
    WIRED(Object, barTopBtnBackToTable);
    /// Shades the top bar and stops its buttons.
    WIRED(Object, overlayTopBarLobby);
    /// The portrait in the top bar.
    WIRED(LobbyAvatar, m_lobbyAvatar);
    float m_lobbyAnimationSpeed = 0.25f;
    /// Turns the cards of a tab that is left face up.
    bool HIDE_CARD_INFO = true;

    /// The lobby's input lock: while it is set, tabs, drags, the top bar's screen buttons, back-to-table and the
    /// shop's buttons are ignored.
    bool disabledScrollAndPress = false;
    LobbyScreen lobbyScreen = LobbyScreen::Main;
    /// From its scene's loading until it has closed.
    Ref<LobbyScreenController> CurrentLobbyScreen;
    /// The royal pass widget redraws itself on this.
    Signal<> onProfileProgress;

    /// The game manager's lobby, which must be there.
    static LobbyController& Current();

    void EnableScrollAndPress() { disabledScrollAndPress = m_lockOutlastsScreen = false; }
    void DisableScrollAndPress() { disabledScrollAndPress = true; }
    void PlaySoundClick();
    void PlaySoundParticles();

    // The bars

    LobbyAvatar& Avatar() const { return *m_lobbyAvatar; }
    /// Writes the record's chips and diamonds into the top bar.
    void ShowTotals();
    void SetCasinoSettings() override;
    void SetProfileProgress() { onProfileProgress.Raise(); }
    void SetOverlay(bool active);
    void ShowBarsMain() { lobbyScreen = LobbyScreen::Main; }
    void SetLobbyPresentationState(bool shown) { PlaceBars(shown ? 1 : 0); }
    Routine ShowLobbyCoroutine() override;
    Routine HideLobbyCoroutine() override;

    // Tabs and rows

    int SelectedScreen() const;
    void PressedBtnContent(int id);
    void OpenPlace(const std::string& place) override;
    /// The shop's tab sums four counters, chosen by `idShop`. A `type` of 0 sets the count; one above or below 0 adds
    /// or takes away.
    void SetNotificationCount(int id, int idShop, int type, int value);
    void BeginDrag(float pointerX);
    void Drag(float pointerX);
    void EndDrag();
    /// Item 0 is a row's first card and item 1 its last.
    void ClickOnRouletteItem(int id) { ClickOnGameItem(GamesDefs::ID_GAME_ROULETTE, id); }
    void ClickOnPokerItem(int id) { ClickOnGameItem(GamesDefs::ID_GAME_POKER, id); }
    void ClickOnBlackjackItem(int id) { ClickOnGameItem(GamesDefs::ID_GAME_BLACKJACK, id); }
    /// Locks and unlocks every card by the player's chips.
    void CheckTotalForEntryToCasinos();

    // Lobby screens

    /// Opens the scene "Scene" + `name`, unless another screen or a game is on its way.
    void OpenLobbyScreen(std::string name);
    void PressedBtnSettings() { OpenLocking("Settings"); }
    void PressedBtnLeaderboards() { OpenLocking("Leaderboards"); }
    void PressedBtnRoyalPass() { OpenLocking("RoyalPass"); }
    /// Opens even while the lobby is locked.
    void PressedBtnAvatar();
    /// The screen has slid away: brings the lobby back and unlocks it.
    Routine ReturnFromScreenCoroutine();

    // Games

    /// A card's Play. For the slots, `casinoId` is the machine.
    void PressedCasinoBtnPlay(int gameId, int casinoId);
    void PressedCasinoSettingsBtnPlay();
    void PressedBtnTable();
    void OnBackFromGame() override;

    /// A lobby screen is opening, open or closing, or the game manager is changing scenes.
    bool IsInTransition() const;

private:
    void Awake() override;
    void Start() override;

    void OnSlideEnded(int tab);
    void ShowTab(int id);
    void ClickOnGameItem(int gameId, int id);
    void PlaceBars(float shown);
    void Present(float shown);
    void OpenLocking(std::string name);
    Routine OpenLobbyScreenCoroutine(std::string name);
    void CasinoPlay();

    RoutineHandle m_openingScreen;
    /// The lock was somebody else's when the screen opened, so closing the screen must leave it.
    bool m_lockOutlastsScreen = false;
    // Of the last Play.
    int m_gameId = 0;
    int m_casinoId = 0;
};

} // namespace Quorvel::Casino
