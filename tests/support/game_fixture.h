#pragma once

#include "core/services/the.h"
#include "support/engine_fixture.h"

namespace Quorvel::Casino {

/// The game's services, running on fresh records and a valid clock, with every scene registered and none loaded.
class GameTest : public EngineTest {
protected:
    explicit GameTest(Vec2 screenPixels = {1920, 1080});
    ~GameTest() override;

    /// Closes the game as a player would, and starts the services again on the same folder.
    void Restart();
    /// Ends the game with no warning. Until `StartServices`, the test may prepare files.
    void Kill();
    /// With `startUp`, the logo follows, then roulette and the lobby.
    void StartServices(bool startUp = false);

    /// Files of the data folder. A missing one reads as empty.
    std::string ReadFile(const std::string& name) const;
    void WriteFile(const std::string& name, std::string_view text) const;

private:
    Vec2 m_screenPixels;
};

} // namespace Quorvel::Casino
