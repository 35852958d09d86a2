/*
 * Passes the calls of the engine's owner on to its one `World`, and answers the static `Screen`
 * and `Application` calls from `World::Current()`. Drawing and frame ends also feed the load
 * timings, which exist only after `TimeSceneLoads`. Both signals are function-local statics, so
 * they are made on first use and are not tied to one engine's lifetime.
 */
#include "engine/scene/engine.h"

#include "engine/scene/application.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"

namespace Quorvel {

Engine::Engine(Vec2 screenPixels) : m_world(std::make_unique<World>(screenPixels)) {}
Engine::~Engine() = default;

void Engine::Step(float seconds) {
    m_world->Step(seconds);
}
void Engine::Step() {
    Step(1.f / float(m_world->targetFrameRate));
}

void Engine::Run(float seconds) {
    // The 1e-5 absorbs rounding in the summed time: from 0, `Run(1)` stops at 0.999995 instead of
    // adding a frame.
    const double end = m_world->time + seconds - 1e-5;
    while (m_world->time < end) Step();
}

void Engine::Draw(Painter& painter) {
    // The list of drawn scenes is gathered only while a load is pending.
    if (!m_world->loadTimings || !m_world->loadTimings->Waits()) return m_world->drawList.Draw(painter);
    std::vector<const Scene*> shown;
    m_world->drawList.Draw(painter, &shown);
    for (const Scene* scene : shown) m_world->loadTimings->Drawn(*scene);
}

void Engine::TimeSceneLoads() {
    if (!m_world->loadTimings) m_world->loadTimings = std::make_unique<LoadTimings>();
}
void Engine::EndFrame() {
    if (m_world->loadTimings) m_world->loadTimings->FrameEnded();
}

void Engine::SetScreenSize(Vec2 pixels) {
    if (pixels == m_world->screenSize) return;
    // Stored before the signal, whose handlers may read `Screen::Size`.
    m_world->screenSize = pixels;
    m_world->drawList.CoverScreen();
    Screen::Reshaped().Raise();
}

void Engine::SetPaused(bool paused) {
    m_world->SetPaused(paused);
    if (paused) Application::AfterPauseOrQuit().Raise();
}
void Engine::NotifyQuit() {
    m_world->NotifyQuit();
    Application::AfterPauseOrQuit().Raise();
}

Vec2 Screen::Size() {
    return World::Current().screenSize;
}

Vec2 Screen::Fit(Vec2 room) {
    const float aspect = std::clamp(room.x / room.y, NARROWEST, WIDEST);
    // The side in excess is cut: if `WIDEST` were 2, a room of 3000 by 1000 would give 2000 by
    // 1000.
    const Vec2 fitted = room.x / room.y > aspect ? Vec2{room.y * aspect, room.y} : Vec2{room.x, room.x / aspect};
    return {std::max(1.f, std::round(fitted.x)), std::max(1.f, std::round(fitted.y))};
}

Signal<>& Screen::Reshaped() {
    static Signal<> signal;
    return signal;
}

int Application::TargetFrameRate() {
    return World::Current().targetFrameRate;
}
void Application::SetTargetFrameRate(int framesPerSecond) {
    World::Current().targetFrameRate = std::max(1, framesPerSecond);
}
void Application::Quit() {
    World::Current().quitRequested = true;
}
bool Application::IsQuitRequested() {
    return World::Current().quitRequested;
}

Signal<>& Application::AfterPauseOrQuit() {
    static Signal<> signal;
    return signal;
}

} // namespace Quorvel
