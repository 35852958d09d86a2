#pragma once

#include "core/flow/roulette_menu_base.h"
#include "roulette/menu/menu_dialog.h"
#include "roulette/time_lock.h"

namespace Quorvel::Casino {
class FacedButton;
namespace Roulette {
class NextReward;
class RouletteController;
} // namespace Roulette
} // namespace Quorvel::Casino

namespace Quorvel::Casino::Roulette {

/// The roulette menu: the choice of table, the settings, quitting and the way to the lobby. It cannot be closed
/// while the player is out of chips.
class MenuController : public RouletteMenuBase {
public:
    WIRED(RouletteController, m_scriptGame);
    WIRED(MenuDialog, m_dialogMenu);
    WIRED(NextReward, m_nextReward);
    /// Holds the menu and settings buttons, and can lift them over the tutorial's shadow.
    WIRED(Canvas, m_mainControls);
    WIRED(Object, m_btnMenu);
    WIRED(Object, m_btnSettings);
    WIRED(FacedButton, m_btnPlay);
    WIRED(Object, m_btnLobby);
    /// The marks of the chosen table: European, American.
    std::array<Ref<Object>, 2> m_tableTypeMarks;
    float m_animationSpeed = 0.25f;

    Routine ShowMainCoroutine() override;
    Routine HideMainCoroutine() override;
    void Suspend() override;
    void Resume() override;

    /// Dims the menu button while it would not answer.
    void SetMainControls();
    void SetMainControlsOverrideSorting(bool active);
    bool IsShownDialogMenu() const { return m_dialogMenu->IsOpen(); }
    /// Blocks the table at once and opens the menu half a second later.
    void OpenMenuWithDelay();
    /// The back key.
    void OpenQuitDialog();
    void ForcedCloseDialog();
    void HideShadow();

    void OnClickBtnMenu();
    void OnClickBtnSettings();
    void OnClickBtnTableType(bool american);
    void OnClickBtnPlay();
    void OnClickBtnLobby();
    void OnClickBtnClose();
    void OnClickBtnQuit();
    void OnClickBtnQuitYes();
    void OnClickBtnQuitNo();
    /// The icons of the top bar, which lead to the lobby and open its shop or one of its screens there.
    void OnClickBtnShop() { OpenLobbyAt("Shop"); }
    void OnClickBtnTickets() { OpenLobbyAt("Tickets"); }
    void OnClickBtnLuckyWheel() { OpenLobbyAt("Wheels"); }

private:
    using DialogMenuType = Roulette::MenuDialog::DialogMenuType;

    void Start() override;

    bool CanOpenMenu() const;
    void OpenLobbyAt(std::string place);
    void OpenMenu();
    void Open(DialogMenuType type);
    void ShowDialogMenu(DialogMenuType type);
    void HideDialogMenu(bool deactivateShadow);
    const Object& DialogAnchor() const;
    void ShowTableType(bool american);
    void SetPlayBtn();
    Routine Fade(float from, float to);

    /// The content that the dialog was opened on.
    DialogMenuType m_firstShownContent = DialogMenuType::Main;
    /// The choice in the dialog, which only Play confirms.
    bool m_americanChosen = false;
    TimeLock m_dialogBtnsLock;
    TimeLock m_backBtnLock;
};

} // namespace Quorvel::Casino::Roulette
