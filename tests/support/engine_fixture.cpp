/*
 * Runs an engine for one test and plays the user's part in it. The device, the random seed and the
 * console sink are set before the engine is made, so its start-up already uses them. Input is
 * posted first and takes effect in the frame stepped after it.
 */
#include "support/engine_fixture.h"

#include "engine/base/random.h"
#include "engine/device/device.h"
#include "engine/scene/time.h"
#include "engine/ui/input.h"

namespace Quorvel {

EngineTest::EngineTest(Vec2 screenPixels) {
    Device::Simulated() = Device::Simulation{.dataFolder = m_dataFolder};
    Random::Reseed(1);
    Console::SetSink([this](Console::Level level, const std::string& text) {
        (level == Console::Level::Line      ? m_lines
         : level == Console::Level::Warning ? m_warnings
                                            : m_errors)
            .push_back(text);
    });
    m_engine.emplace(screenPixels);
}

EngineTest::~EngineTest() {
    // The engine goes first, while the sink still collects its last messages. The sink holds this
    // fixture's address, so it must be gone before the fixture is.
    m_engine.reset();
    Console::SetSink({});
    Device::Simulated().reset();
    for (const std::string& text : m_warnings) ADD_FAILURE() << "warning: " << text;
    for (const std::string& text : m_errors) ADD_FAILURE() << "error: " << text;
}

Object& EngineTest::Build(const std::function<void(Object&)>& build) {
    // The lambda keeps its own copy of build, since the registered scene outlives this call.
    Scenes::Register("SceneTest", [build](Scene& scene) {
        Object& canvas = scene.AddCanvas("Canvas", 0);
        if (build) build(canvas);
    });
    return Scenes::Load("SceneTest")->Top().Child(0);
}

void EngineTest::Step(int frames) {
    while (frames-- > 0) m_engine->Step();
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    const double end = Time::SinceStart() + seconds;
    while (!condition() && Time::SinceStart() < end) Step();
    return condition();
}

void EngineTest::Tap(const Object& object) {
    Drag(object, {0, 0}, 1);
}

void EngineTest::Drag(const Object& object, Vec2 byCanvasUnits, int frames) {
    const Vec2 from = object.WorldRect().Center();
    const Vec2 to = from + object.Parent()->WorldTransform().Vector(byCanvasUnits);
    Input::PostPointerDown(from);
    Step();
    // With 10 frames, frame 5 is halfway and frame 10 exactly at the end.
    for (int frame = 1; frame <= frames; ++frame) {
        Input::PostPointerMove(Lerp(from, to, float(frame) / float(frames)));
        Step();
    }
    Input::PostPointerUp(to);
    Step();
}

} // namespace Quorvel
