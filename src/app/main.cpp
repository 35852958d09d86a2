#include "app/game.h"
#include "engine/base/console.h"
#include "engine/device/device.h"
#include "engine/render/frame_pacer.h"
#include "engine/scene/application.h"

#include <chrono>
#include <cstdio>
#include <string_view>

using namespace Quorvel;

namespace {

/// With `--timings`, the game tells when its first frame was presented, in microseconds since 1970, for a caller that
/// knows when it started the program, and how long each scene took to load.
bool AsksForTimings(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--timings") return true;
    return false;
}

void TellFirstFrame() {
    using namespace std::chrono;
    const auto now = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    Console::Line("LAUNCH> first frame presented at {} us", now);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) try {
    const bool timings = AsksForTimings(argc, argv);
    if (timings) std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const Vec2 screen{1920, 1080};
    if (!Device::ReadShipped("art/index.txt"))
        throw std::runtime_error("the game's files are missing from " + Device::ShippedPath("").string());

    Display display(screen, Display::Mode::Window);
    Casino::Game game(screen, timings);
    FramePacer pacer;
    bool presented = false;
    for (game.TakeEvents(display); !Application::IsQuitRequested(); game.TakeEvents(display)) {
        if (game.IsMinimised()) {
            display.WaitForEvent(0.5f);
            continue;
        }
        game.GetEngine().Step(pacer.Wait(Application::TargetFrameRate()));
        game.Draw(display);
        display.Present();
        game.GetEngine().EndFrame();
        if (timings && !std::exchange(presented, true)) TellFirstFrame();
    }
    game.GetEngine().NotifyQuit();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "Quorvel Casino cannot run: {}\n", error.what());
    return 1;
}
