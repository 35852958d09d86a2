#pragma once

#include "core/defs/games_defs.h"
#include "core/flow/game_controller.h"
#include "core/flow/lobby_base.h"
#include "core/flow/master_controller.h"
#include "core/flow/roulette_menu_base.h"
#include "core/services/singleton.h"

namespace Quorvel::Casino {

/// Moves the player between roulette, the lobby and the other games. During a switch the screen takes no taps or keys
/// and further requests are ignored.
class GameManager : public Singleton<GameManager> {
public:
    /// The other services, which it creates below its own object.
    std::vector<Template> m_systemPrefabs;

    Ref<MasterController> Master;
    Ref<LobbyBase> Lobby;
    /// The game that is loaded, in front of the lobby or behind it. Never roulette.
    Ref<GameController> Game;
    Ref<RouletteMenuBase> Menu;

    /// The lobby by its own class, or none: `LobbyAs<LobbyController>()`.
    template <class T>
    T* LobbyAs() const {
        return dynamic_cast<T*>(Lobby.Get());
    }

    /// Loads a game afresh in place of the loaded one, or resumes roulette. `LoadingParameters` may still be filled
    /// after the call. If the game cannot be opened, the lobby stays.
    void OpenGame(GameType game);
    /// Returns to the loaded game.
    void OpenGame(GameController& controller);
    /// Leaves the loaded game.
    void OpenLobby();
    /// Leaves roulette, which has cleared its table and put its balance into the record. Needs a lobby. With a
    /// place, the lobby shows it once the switch has ended (`LobbyBase::OpenPlace`).
    void OpenLobbyFromRoulette(std::string place = {});

    bool IsSwitching() const { return m_switching; }

private:
    static constexpr int k_targetFrameRate = 60;

    void Awake() override;

    void Switch(Routine steps);
    Routine SwitchCoroutine(Routine steps);
    void SetSwitching(bool switching);
    Routine OpenGameCoroutine(GameType game);
    Routine ReturnToGameCoroutine(Ref<GameController> controller);
    Routine OpenLobbyCoroutine();
    Routine LeaveRouletteCoroutine();
    Routine ResumeRouletteCoroutine();
    Routine PutLobbyAway();
    void BringLobbyBack();

    bool m_switching = false;
    std::string m_placeOnArrival;
    int m_rouletteFrameRate = k_targetFrameRate;
};

} // namespace Quorvel::Casino
