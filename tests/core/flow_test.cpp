/*
 * Drives GameManager through start-up, the lobby, the games and roulette, with small test screens
 * behind the scene names. The screens write their calls into one shared list, and a test compares
 * that list and the scene in front once a switch has settled. A switch runs over several frames,
 * and the tests show requests made during one being ignored, so they settle before asking for the
 * next. FlowTest registers the scenes before it starts the services, because the start loads
 * roulette and the lobby.
 */
#include "core/audio/music.h"
#include "core/audio/sound.h"
#include "core/facades/my_analytics.h"
#include "core/flow/game_manager.h"
#include "core/flow/loading_parameters.h"
#include "core/flow/loading_script.h"
#include "core/flow/resource_manager.h"
#include "engine/ui/input.h"
#include "support/game_fixture.h"

namespace Quorvel::Casino {
namespace {

using Calls = std::vector<std::string>;
// Shared by the test screens and the tests. FlowTest empties it at the start and Settle takes its
// content, so a comparison sees the calls made since the last one.
Calls calls;

// A canvas being shown is enabled at once; one being hidden stays enabled until the quarter second
// is over. The Ref is passed by value so that it lives in the coroutine across the wait.
Routine Reveal(Ref<Canvas> canvas, bool shown) {
    if (shown) canvas->SetEnabled(true);
    co_await Seconds(0.25f);
    canvas->SetEnabled(shown);
}

struct TestLobby : LobbyBase {
    void OnBackFromGame() override { calls.push_back("back in lobby"); }
    void SetCasinoSettings() override {}
    Routine ShowLobbyCoroutine() override { return Reveal(m_canvas, true); }
    Routine HideLobbyCoroutine() override { return Reveal(m_canvas, false); }
    void OpenPlace(const std::string& place) override { calls.push_back("open " + place); }
};

struct TestMenu : RouletteMenuBase {
    Routine ShowMainCoroutine() override { return Reveal(m_canvas, true); }
    Routine HideMainCoroutine() override { return Reveal(m_canvas, false); }
    void Suspend() override { calls.push_back("suspend"); }
    void Resume() override { calls.push_back(fmt::format("resume {}", LoadingParameters::activeGameEuropeanTable)); }
};

struct TestGame : GameController {
    void Awake() override {
        // RegisterScreen sets m_background after it adds the controller, so this relies on Awake
        // running once the scene is built.
        m_content = m_background;
        calls.push_back("load " + Owner().GetScene().Name());
    }
    void Initialize() override { calls.push_back(fmt::format("initialize {}", m_background->Alpha())); }
    void Update() override {
        if (KeyPressed(Key::Back)) calls.push_back("key");
    }
    void OnReturnToGame() override { calls.push_back("return"); }
};

template <class Controller>
void RegisterScreen(std::string name) {
    Scenes::Register(name, [](Scene& scene) {
        Object& canvas = scene.AddCanvas("Canvas", 0);
        Controller& controller = canvas.Add<Controller>();
        controller.m_canvas = canvas.Get<Canvas>();
        if constexpr (std::is_same_v<Controller, TestGame>)
            controller.m_background = canvas.AddChild("Background").Stretch();
    });
}

class FlowTest : public GameTest {
protected:
    FlowTest() {
        // Ends the run that the base fixture began, so that the start below is made with the test
        // scenes in place.
        Kill();
        calls.clear();
        RegisterScreen<TestMenu>("SceneRoulette");
        RegisterScreen<TestLobby>("SceneLobby");
        RegisterScreen<TestGame>("ScenePoker");
        RegisterScreen<TestGame>("SceneBlackjack");
        // An empty scene has no GameController, which makes opening it as a game fail.
        Scenes::Register("SceneSlots", [](Scene&) {});
        StartServices(true);
    }

    /// Lets a switch end and gives the calls that it made.
    Calls Settle() {
        EXPECT_TRUE(RunUntil([] { return !The::GameManager().IsSwitching(); }, 3));
        return std::exchange(calls, {});
    }
    Calls GoToLobby() {
        Run(3);
        The::GameManager().OpenLobbyFromRoulette();
        return Settle();
    }
    /// The screens that are drawn and take input.
    static std::string Shown() {
        std::string names;
        // The names are joined, so equality with a single name also proves that none of the other
        // three screens is in front.
        for (const char* name : {"SceneRoulette", "SceneLobby", "ScenePoker", "SceneBlackjack"})
            if (Scene* scene = Scenes::Find(name); scene && !scene->IsHidden()) {
                EXPECT_TRUE(scene->Top().FindInChildren<Canvas>()->IsEnabled()) << name;
                names += name;
            }
        return names;
    }
};

TEST_F(FlowTest, TheLogoFadesInAndOutBeforeRouletteShows) {
    const Object& logo = *The::GameManager().Master->m_splash;
    // The times add up: at 0.48 s the logo is half visible, at 1.03 s fully; at 1.63 s both
    // screens are loaded but hidden, and by 2.63 s the logo is gone and roulette shows.
    Run(0.48f);
    EXPECT_NEAR(logo.Alpha(), 0.5, 0.05);
    Run(0.55f);
    EXPECT_EQ(logo.Alpha(), 1);
    EXPECT_FALSE(Scenes::Find("SceneRoulette"));
    Run(0.6f);
    EXPECT_TRUE(The::GameManager().Menu && The::GameManager().Lobby);
    EXPECT_EQ(Shown(), "");
    Run(1);
    EXPECT_FALSE(logo.IsActiveSelf());
    EXPECT_EQ(Shown(), "SceneRoulette");
}

TEST_F(FlowTest, AGameIsLoadedOnceKeptBehindTheLobbyAndReplacedByTheNext) {
    GameManager& manager = The::GameManager();
    GoToLobby();
    manager.OpenGame(GameType::Poker);
    // This comes while the first switch is running and is ignored: poker alone is loaded.
    // OpenLobby after OnBackToLobby below fares the same, which leaves one "back in lobby".
    manager.OpenGame(GameType::Blackjack);
    EXPECT_EQ(Settle(), (Calls{"load ScenePoker", "initialize 1"}));
    EXPECT_EQ(Shown(), "ScenePoker");

    manager.Game->OnBackToLobby();
    manager.OpenLobby();
    EXPECT_EQ(Settle(), Calls{"back in lobby"});
    EXPECT_EQ(Shown(), "SceneLobby");

    manager.OpenGame(*manager.Game);
    EXPECT_EQ(Settle(), Calls{"return"});
    EXPECT_EQ(Shown(), "ScenePoker");
    EXPECT_EQ(manager.Game->m_content->AnchoredPosition(), Vec2(0, 0));

    manager.OpenLobby();
    Settle();
    manager.OpenGame(GameType::Blackjack);
    Settle();
    EXPECT_FALSE(Scenes::Find("ScenePoker"));
    EXPECT_TRUE(manager.Lobby);
    EXPECT_EQ(Shown(), "SceneBlackjack");
}

TEST_F(FlowTest, AGameHearsTheBackKeyOnlyWhileItIsInFrontAndAtRest) {
    const auto pressUntilSettled = [this] {
        while (The::GameManager().IsSwitching()) Input::PostKey(Key::Back), Step();
        Input::PostKey(Key::Back);
        Step();
        return std::exchange(calls, {});
    };
    GoToLobby();
    The::GameManager().OpenGame(GameType::Poker);
    EXPECT_EQ(pressUntilSettled(), (Calls{"load ScenePoker", "initialize 1", "key"}));
    The::GameManager().OpenLobby();
    EXPECT_EQ(pressUntilSettled(), Calls{"back in lobby"});
}

TEST_F(FlowTest, RouletteIsSuspendedAndResumedWithWhatTheLobbyHandsOver) {
    GameManager& manager = The::GameManager();
    The::RouletteData().americanRoulette = true;
    EXPECT_EQ(GoToLobby(), (Calls{"suspend", "back in lobby"}));
    EXPECT_EQ(Shown(), "SceneLobby");
    EXPECT_TRUE(The::Data().backToTableFlag && The::Data().activeGame == 0 && !The::Data().activeGameEuropeanTable);

    manager.OpenGame(GameType::Poker);
    Settle();
    manager.OpenLobby();
    Settle();
    manager.OpenGame(GameType::Roulette);
    // OpenGame returns before Resume runs, so a value set here still reaches it, as "resume true"
    // shows.
    LoadingParameters::activeGameEuropeanTable = true;
    EXPECT_EQ(Settle(), Calls{"resume true"});
    EXPECT_EQ(Shown(), "SceneRoulette");
    EXPECT_FALSE(manager.Game);
    EXPECT_EQ(The::Data().total, 250'000);

    // A place asked for is shown once the lobby is in front, and only then.
    manager.OpenLobbyFromRoulette("Shop");
    manager.OpenLobbyFromRoulette("Wheels");
    EXPECT_EQ(Settle(), (Calls{"suspend", "back in lobby", "open Shop"}));
}

TEST_F(FlowTest, AGameThatCannotBeOpenedLeavesThePlayerInTheLobby) {
    GoToLobby();
    The::GameManager().OpenGame(GameType::Slots);
    Settle();
    EXPECT_EQ(TakeWarnings().size(), 1u);
    EXPECT_EQ(Shown(), "SceneLobby");
    EXPECT_FALSE(The::GameManager().Master->m_loadingMessage->IsActiveSelf());
    EXPECT_FALSE(Scenes::Find("SceneSlots"));
}

TEST_F(FlowTest, TheLoadingScreenCountsAndThenReplacesEveryScene) {
    Run(3);
    LoadingParameters::sceneName = "ScenePoker";
    const Ref<Label> text =
        Build([](Object& canvas) { canvas.Add<LoadingScript>().textProgressValue = canvas.Add<Label>(); }).Get<Label>();
    // A destroyed label ends the wait too, since reading its text would no longer be possible; the
    // last condition then accepts the wait only if the label was still there at 100%.
    EXPECT_TRUE(RunUntil([&] { return !text || text->Text() == "100%"; }, 0.6f) && text);
    Step(3);
    EXPECT_EQ(Shown(), "ScenePoker");
    EXPECT_TRUE(PlayerManager::Instance());
}

TEST_F(FlowTest, AStartAfterAKillBeginsWithWhatANewRunHolds) {
    GoToLobby();
    LoadingParameters::sceneName = "ScenePoker";
    LoadingParameters::SetPlayersAvatar("Ann", std::vector{1, 2}, {}, {});
    // The log is switched on for the whole run of the program, as its environment or the driver asks.
    const bool logged = std::exchange(Log::LOG_ENABLED, true);
    Kill();
    calls.clear();
    RegisterScreen<TestMenu>("SceneRoulette");
    StartServices(true);
    // The fields of LoadingParameters are static, so they would carry over from the killed run if
    // nothing emptied them.
    EXPECT_EQ(LoadingParameters::sceneName, "");
    EXPECT_TRUE(LoadingParameters::avatarAssets.empty());
    EXPECT_TRUE(Log::LOG_ENABLED);
    Log::LOG_ENABLED = logged;
}

using SoundTest = GameTest;

TEST_F(SoundTest, SoundsAndMusicFollowThePreferences) {
    const Music& music = Build([](Object& canvas) { canvas.Add<Music>("ui/shuffle"); }).Get<Music>();
    The::Preferences().sounds = The::Preferences().music = false;
    AudioSource::Heard().clear();
    // Asked for while sounds are off, this one is not kept for later: once they are on, the click
    // alone is heard. The music component already exists and starts playing after its preference
    // changes.
    Sound::Play(music, "ui/win");
    Step(2);
    The::Preferences().sounds = true;
    Sound::Play(music, "ui/click");
    The::Preferences().music = true;
    Step(2);
    EXPECT_EQ(AudioSource::Heard(), (Calls{"ui/click", "ui/shuffle"}));
}

} // namespace
} // namespace Quorvel::Casino
