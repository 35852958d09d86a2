#pragma once

#include "engine/base/console.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "support/scratch_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>

namespace Quorvel {

/// An engine on a simulated device with an empty data folder and a seeded random source. An error or a warning that
/// the test does not take fails it.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(Vec2 screenPixels = {1920, 1080});
    ~EngineTest() override;

    /// Loads a scene of one 1920-wide canvas, filled by `build`, and returns the canvas.
    Object& Build(const std::function<void(Object& canvas)>& build = {});
    void Step(int frames = 1);
    void Run(float seconds) { m_engine->Run(seconds); }
    /// Runs until the condition holds; false if it did not in that time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 30);
    /// With the real hit test, at the object's centre.
    void Tap(const Object& object);
    void Drag(const Object& object, Vec2 byCanvasUnits, int frames = 10);

    std::vector<std::string> TakeWarnings() { return std::exchange(m_warnings, {}); }
    std::vector<std::string> TakeErrors() { return std::exchange(m_errors, {}); }

    ScratchFolder m_scratch{"casino-test"};
    std::filesystem::path m_dataFolder = m_scratch.Path();
    std::vector<std::string> m_lines;
    std::optional<Engine> m_engine;

private:
    std::vector<std::string> m_warnings;
    std::vector<std::string> m_errors;
};

} // namespace Quorvel
