/*
 * Starts, stops and restarts the game's services on one data folder, so a test can see what
 * survives. Restart announces the quit before the engine is destroyed; Kill skips that notice and
 * leaves a new engine without services.
 */
#include "support/game_fixture.h"

#include "app/master_scene.h"
#include "app/scene_list.h"
#include "core/services/settings.h"
#include "engine/text/texts.h"

#include <fstream>
#include <sstream>

namespace Quorvel::Casino {

GameTest::GameTest(Vec2 screenPixels) : EngineTest(screenPixels), m_screenPixels(screenPixels) {
    RegisterScenes();
    StartServices();
}

GameTest::~GameTest() {
    Settings::Set(Settings::TIME_SERVICE, {});
    Texts::SetLanguage("en");
}

void GameTest::Restart() {
    m_engine->NotifyQuit();
    Kill();
    StartServices();
}

void GameTest::Kill() {
    m_engine.reset();
    m_engine.emplace(m_screenPixels);
    RegisterScenes();
}

void GameTest::StartServices(bool startUp) {
    Scenes::Register(FIRST_SCENE, [startUp](Scene& scene) { BuildMasterScene(scene, startUp); });
    Scenes::Load(FIRST_SCENE);
    Step();
}

std::string GameTest::ReadFile(const std::string& name) const {
    std::ostringstream text;
    // A missing file gives the stream no characters, which sets its fail bit but leaves the text
    // empty.
    text << std::ifstream(m_dataFolder / name, std::ios::binary).rdbuf();
    return text.str();
}

void GameTest::WriteFile(const std::string& name, std::string_view text) const {
    std::ofstream(m_dataFolder / name, std::ios::binary) << text;
}

} // namespace Quorvel::Casino
