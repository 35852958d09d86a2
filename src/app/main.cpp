#include "app/game.h"
#include "engine/base/console.h"
#include "engine/device/device.h"
#include "engine/render/frame_pacer.h"
#include "engine/scene/application.h"

using namespace Quorvel;

int main() try {
    const Vec2 screen{1920, 1080};
    if (!Device::ReadShipped("art/index.txt"))
        throw std::runtime_error("the game's files are missing from " + Device::ShippedPath("").string());

    Display display(screen, Display::Mode::Window);
    Casino::Game game(screen);
    FramePacer pacer;
    for (game.TakeEvents(display); !Application::IsQuitRequested(); game.TakeEvents(display)) {
        if (game.IsMinimised()) {
            display.WaitForEvent(0.5f);
            continue;
        }
        game.GetEngine().Step(pacer.Wait(Application::TargetFrameRate()));
        game.Draw(display);
        display.Present();
    }
    game.GetEngine().NotifyQuit();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "Quorvel Casino cannot run: {}\n", error.what());
    return 1;
}
