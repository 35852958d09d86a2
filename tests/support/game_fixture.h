#pragma once

#include "core/services/the.h"
#include "support/engine_fixture.h"

#include <string>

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

/// The three shapes of screen that every layout must fit, for a test run at each: 16:9, 4:3 and 21:9.
inline const auto SCREEN_SHAPES = testing::Values(Vec2{1920, 1080}, Vec2{1440, 1080}, Vec2{2520, 1080});
/// Names a test of one shape after it, as "2520x1080".
inline std::string ShapeName(const testing::TestParamInfo<Vec2>& shape) {
    return std::to_string(int(shape.param.x)) + "x" + std::to_string(int(shape.param.y));
}

} // namespace Quorvel::Casino
