#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/canvas.h"

namespace Quorvel::Casino {

/// What the game manager needs of the lobby. "SceneLobby" holds one; start-up loads it with its canvas off. Its
/// scene is hidden while roulette or a game is in front.
class LobbyBase : public Component {
public:
    WIRED(Canvas, m_canvas);

    /// Takes over the total that a table handed back and refreshes the counters.
    virtual void OnBackFromGame() = 0;
    /// Refreshes the back-to-table button.
    virtual void SetCasinoSettings() = 0;
    /// Begins by enabling the canvas.
    virtual Routine ShowLobbyCoroutine() = 0;
    /// Ends by disabling it.
    virtual Routine HideLobbyCoroutine() = 0;
    /// Once the player has arrived: "Shop" slides to the shop, any other name opens that screen of the lobby.
    virtual void OpenPlace(const std::string& place) = 0;
};

} // namespace Quorvel::Casino
