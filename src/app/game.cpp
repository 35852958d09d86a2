/*
 * Joins the engine to the window: the constructor registers the scenes and loads the first,
 * TakeEvents turns what happened to the window into input, pausing or quitting, and Draw renders a
 * frame without presenting it.
 */
#include "app/game.h"

#include "app/scene_list.h"
#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "engine/ui/input.h"

namespace Quorvel::Casino {

Game::Game(Vec2 screenPixels, bool timeLoads) : m_engine(screenPixels) {
    // Switched on before the first load, so that this load is timed too.
    if (timeLoads) m_engine.TimeSceneLoads();
    RegisterScenes();
    Scenes::Load(FIRST_SCENE);
}

void Game::TakeEvents(Display& display) {
    using Kind = Display::Event::Kind;
    // Before the pointer's events, so that they land where the new picture shows.
    if (const auto shape = display.TakeSettledShape()) m_engine.SetScreenSize(*shape);
    for (const Display::Event& event : display.PollEvents()) {
        switch (event.kind) {
        case Kind::PointerDown: Input::PostPointerDown(event.world); break;
        case Kind::PointerMove: Input::PostPointerMove(event.world); break;
        case Kind::PointerUp: Input::PostPointerUp(event.world); break;
        case Kind::KeyBack: Input::PostKey(Key::Back); break;
        case Kind::KeyS: Input::PostKey(Key::S); break;
        case Kind::KeyL: Input::PostKey(Key::L); break;
        case Kind::Close: Application::Quit(); break;
        case Kind::Minimised:
        case Kind::Restored:
            const bool minimised = event.kind == Kind::Minimised;
            // The engine is told only when the state changes, so a second Minimised event in a row
            // does nothing.
            if (std::exchange(m_minimised, minimised) != minimised) m_engine.SetPaused(minimised);
            break;
        }
    }
}

void Game::Draw(Display& display) {
    m_engine.Draw(display.BeginFrame());
    display.EndFrame();
}

} // namespace Quorvel::Casino
