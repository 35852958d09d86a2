#include "bare_lobby.h"
#include "core/defs/sorting_order.h"
#include "core/flow/loading_parameters.h"
#include "engine/ui/button.h"
#include "engine/ui/input.h"
#include "lobby/lobby_screen_controller.h"
#include "lobby/offline/casino_settings_panel.h"
#include "lobby/offline/offline_casinos_script.h"
#include "lobby/scene/screen_frame.h"
#include "support/balances.h"

namespace Quorvel::Casino {
namespace {

class NotingScreen : public LobbyScreenController {
public:
    explicit NotingScreen(std::string& notes) : m_notes(notes) {}

private:
    void OnScreenLoaded() override { m_notes += "loaded "; }
    void OnScreenClosed() override { m_notes += "closed "; }
    void OnScreenReloaded() override { m_notes += "reloaded "; }

    std::string& m_notes;
};

class NotingGame : public GameController {
public:
    explicit NotingGame(std::string& notes) : m_notes(notes) {}

    // The scene's name is noted on a fresh start and "returned" on a way back, so a table loaded
    // twice would show its name twice.
    void Initialize() override { m_notes += Owner().GetScene().Name() + " "; }
    void OnReturnToGame() override { m_notes += "returned "; }

private:
    std::string& m_notes;
};

class LobbyTransitionsTest : public BareLobbyTest {
protected:
    LobbyTransitionsTest() {
        for (const char* name : {"ScenePoker", "SceneBlackjack", "SceneSlots"})
            Scenes::Register(name, [this](Scene& scene) {
                Object& canvas = scene.AddCanvas("Game", SortingOrder::GAME);
                NotingGame& game = canvas.Add<NotingGame>(m_notes);
                game.m_canvas = canvas.Get<Canvas>();
                game.m_background = AddBlocker(canvas, "Background").Owner();
            });
        Scenes::Register("SceneCharacterCustomization", [this](Scene& scene) {
            Object& canvas = scene.AddCanvas("Screen", SortingOrder::LOBBY_SCREEN);
            AddLobbyScreenFrame(canvas, canvas.Add<NotingScreen>(m_notes), "Screen");
        });
        OpenLobby();
    }

    // May be called straight after a play button: the first two seconds let the table finish
    // opening, the last one lets the lobby come back.
    void LeaveGame() {
        Run(2);
        The::GameManager().OpenLobby();
        Run(1);
    }
    // Asks the input system what lies at the tab's position. Anything left over the lobby that
    // takes touches would be found there in place of the tab, even when the tab itself looks
    // right.
    bool IsLobbyReachable() {
        const Object& tab = Part("Tabs/Poker");
        return Input::ObjectAt(tab.WorldPosition()) == &tab && !m_lobby->IsInTransition();
    }

    std::string m_notes;
};

TEST_F(LobbyTransitionsTest, AScreenOpensAndClosesOnceHoweverOftenItIsAsked) {
    const std::size_t scenes = Scenes::Loaded().size();
    // Both requests come again in every frame, during the transition and after it. The first one
    // wins: a single scene is added and "loaded" is noted once.
    for (int frame = 0; frame < 120; ++frame, Step()) {
        m_lobby->PressedBtnAvatar();
        m_lobby->OpenLobbyScreen("Settings");
    }
    EXPECT_EQ(Scenes::Loaded().size(), scenes + 1);
    EXPECT_FALSE(m_lobby->m_canvas->IsEnabled());

    // As a purchase on the screen does.
    m_lobby->DisableScrollAndPress();
    // The chips change while the lobby is hidden, so the 777 checked below shows that the bar is
    // refreshed on the way back.
    SetChips(The::Data(), 777);
    // Each pass reaches the button through CurrentLobbyScreen, so the screen has to outlast all 20
    // frames of closing.
    for (int frame = 0; frame < 20; ++frame, Step()) m_lobby->CurrentLobbyScreen->m_closeButton->onClick.Raise();
    Run(1);
    EXPECT_EQ(m_notes, "loaded closed ");
    EXPECT_EQ(Scenes::Loaded().size(), scenes);
    EXPECT_EQ(Scenes::Active()->Name(), "SceneLobby");
    EXPECT_EQ(m_lobby->TotalBarText->Text(), "777");
    EXPECT_FALSE(m_lobby->disabledScrollAndPress);
    EXPECT_TRUE(IsLobbyReachable());
}

TEST_F(LobbyTransitionsTest, AScreenCanBeKeptLoadedAndOpenedAgain) {
    m_lobby->PressedBtnAvatar();
    Run(2);
    LobbyScreenController& screen = *m_lobby->CurrentLobbyScreen;
    // Close(false) hides the screen without unloading it, which keeps this reference valid and
    // puts no "closed" in the notes; only the tap at the end does.
    screen.Close(false);
    Run(1);
    EXPECT_TRUE(IsLobbyReachable());

    screen.ReloadScreen();
    screen.Open(true);
    Run(1);
    EXPECT_FALSE(m_lobby->m_canvas->IsEnabled());
    Tap(screen.m_closeButton->Owner());
    EXPECT_EQ(m_notes, "loaded reloaded closed ");
}

// The lock is taken before the editor opens, so it belongs to someone else and must outlive the
// visit. A lock taken while the editor is open is released when it closes, as the first test
// shows.
TEST_F(LobbyTransitionsTest, TheAvatarEditorDoesNotReleaseALockThatItFound) {
    m_lobby->DisableScrollAndPress();
    m_lobby->PressedBtnAvatar();
    Run(2);
    m_lobby->CurrentLobbyScreen->Close(true);
    Run(1);
    EXPECT_TRUE(m_lobby->disabledScrollAndPress);
}

TEST_F(LobbyTransitionsTest, AMissingOrEmptyScreenGivesTheLobbyBack) {
    Scenes::Register("SceneEmpty", [](Scene&) {});
    for (const char* name : {"Missing", "Empty"}) {
        // Unlike the avatar button, OpenLobbyScreen() leaves the release of this lock to the
        // transition, so a failed one must release it too or the lobby would stay dead.
        m_lobby->DisableScrollAndPress();
        m_lobby->OpenLobbyScreen(name);
        Run(2);
        EXPECT_EQ(TakeWarnings().size(), 1u);
        EXPECT_FALSE(m_lobby->disabledScrollAndPress);
        EXPECT_FALSE(The::GameManager().Master->m_loadingMessage->IsActiveSelf());
        EXPECT_TRUE(IsLobbyReachable());
    }
    EXPECT_FALSE(Scenes::Find("SceneEmpty"));
}

TEST_F(LobbyTransitionsTest, APendingTutorialSkipsThePanelAndASecondPlayChangesNothing) {
    The::Data().casinoOfflineNumberOfPlayers[GamesDefs::ID_GAME_POKER] = 3;
    m_lobby->scriptOfflineCasinos->SelectCasino(3);
    m_lobby->PressedCasinoBtnPlay(GamesDefs::ID_GAME_POKER, GamesDefs::ID_CASINO_OFFLINE);
    EXPECT_FALSE(m_lobby->casinoSettings->Owner().IsActiveSelf());
    // No frame is run after the first play, so both presses meet a transition under way. Had
    // either got through, activeGame or the notes would differ from poker's.
    m_lobby->PressedCasinoBtnPlay(GamesDefs::ID_GAME_SLOTS, 1);
    m_lobby->PressedBtnTable();
    Run(2);

    EXPECT_EQ(m_notes, "ScenePoker ");
    EXPECT_EQ(The::Data().activeGame, GamesDefs::ID_GAME_POKER);
    EXPECT_EQ(LoadingParameters::activeGameCasino, GamesDefs::ID_CASINO_LONDON);
    EXPECT_EQ(LoadingParameters::activeGameNumberOfPlayers, 2);
    EXPECT_FALSE(LoadingParameters::avatarAssets.empty());
}

TEST_F(LobbyTransitionsTest, WhatATableBookedIsShownAndSavedAndTheTableCanBeReturnedTo) {
    m_lobby->PressedCasinoBtnPlay(GamesDefs::ID_GAME_BLACKJACK, GamesDefs::ID_CASINO_OFFLINE);
    // A table hands the wallet what it won, never a count of its own.
    The::Wallet().Settle(Currency::Chips, 252'000 - The::Data().total, "blackjack round");
    LeaveGame();
    // The sum settled was 252'000 less the total of that moment, so the result is the same
    // whatever the player began with. The bar groups the thousands with a space, while the file
    // holds plain digits.
    EXPECT_EQ(m_lobby->TotalBarText->Text(), "252 000");
    EXPECT_NE(ReadFile("playerKWT.dat").find("\"total\":252000"), std::string::npos);

    Tap(Part("TopBar/BackToTable"));
    Run(1);
    EXPECT_EQ(m_notes, "SceneBlackjack returned ");
}

TEST_F(LobbyTransitionsTest, WhatTheSlotsWinAfterAReturnIsNotUndone) {
    m_lobby->PressedCasinoBtnPlay(GamesDefs::ID_GAME_SLOTS, 2);
    LeaveGame();
    m_lobby->PressedBtnTable();
    EXPECT_EQ(LoadingParameters::activeGameSlot, "wars");
    // The win comes after the return was pressed. A total remembered from before that and written
    // back later would replace the 900'000.
    SetChips(The::Data(), 900'000);
    LeaveGame();
    EXPECT_EQ(m_notes, "SceneSlots returned ");
    EXPECT_EQ(The::Data().total, 900'000);
}

TEST_F(LobbyTransitionsTest, WithoutChipsOrATableToGoBackToNothingOpens) {
    SetChips(The::Data(), 0);
    The::Data().activeGame = GamesDefs::ID_GAME_POKER;
    // With the tutorial done, play opens the settings panel instead of going straight to the
    // table, so the panel's own play button can be tried without chips as well.
    The::PlayerManager().BlackjackData.tutorial = false;
    m_lobby->SetCasinoSettings();
    EXPECT_EQ(m_lobby->barTopBtnBackToTable->Alpha(), 0.5f);

    m_lobby->PressedBtnTable();
    m_lobby->PressedCasinoBtnPlay(GamesDefs::ID_GAME_SLOTS, 0);
    m_lobby->PressedCasinoBtnPlay(GamesDefs::ID_GAME_BLACKJACK, GamesDefs::ID_CASINO_OFFLINE);
    m_lobby->PressedCasinoSettingsBtnPlay();
    Run(2);
    EXPECT_EQ(m_notes, "");
    EXPECT_TRUE(m_lobby->casinoSettings->Owner().IsActiveSelf());
    EXPECT_FALSE(Part("OfflinePanel/Panel/Players/Option3").IsActiveSelf());
}

} // namespace
} // namespace Quorvel::Casino
