#include "app/game.h"
#include "core/facades/my_analytics.h"
#include "core/services/player_manager.h"
#include "engine/base/console.h"
#include "engine/device/device.h"
#include "engine/render/frame_pacer.h"
#include "engine/scene/application.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>

using namespace Quorvel;

namespace {

/// With QUORVEL_TIMINGS=1 in its environment, the game tells when its first frame was presented, in microseconds
/// since 1970, for a caller that knows when it started the program, and how long each scene took to load. The game
/// reads no arguments: this is for the benchmarks alone.
bool AsksForTimings() {
    const char* value = std::getenv("QUORVEL_TIMINGS");
    return value && std::string_view(value) == "1";
}

void TellFirstFrame() {
    using namespace std::chrono;
    const auto now = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    Console::Line("LAUNCH> first frame presented at {} us", now);
    std::fflush(stdout);
}

/// With QUORVEL_LOG=1 in its environment, the game writes its diagnostic lines: the wallet's changes and their
/// reasons, and the events an analytics service would get.
bool AsksForLog() {
    const char* value = std::getenv("QUORVEL_LOG");
    return value && std::string_view(value) == "1";
}

} // namespace

int main() try {
    Casino::Log::LOG_ENABLED = AsksForLog();
    const bool timings = AsksForTimings();
    if (timings) std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // 1. Without its shipped files the game cannot draw a thing, so it says where it looked and stops. It stops too
    //    where its saves and its files would be removed together, before it writes a thing: installed elsewhere, or
    //    with XDG_DATA_HOME set elsewhere, it plays.
    if (!Device::ReadShipped("art/index.txt"))
        throw std::runtime_error("the game's files are missing from " + Device::ShippedPath("").string());
    if (const auto clash = Device::SavesAmongGameFiles())
        throw std::runtime_error(*clash + ". Install it with another prefix, or set XDG_DATA_HOME to another folder.");

    // 2. The window opens in the desktop's shape and the screens are laid out for the shape it opened at. One frame a
    //    turn, paced to the target rate; a minimised window only waits for events.
    Display display({}, Display::Mode::Window);
    //    The saves are put on the disk by a writer beside the frames, so that no wait for the disk holds one; every
    //    save that the game asks for is on the disk before it ends.
    Casino::SaveWriterThread saveWriter;
    Casino::PlayerManager::WriteThrough(&saveWriter);
    Casino::Game game(display.Pixels(), timings);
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
    // 3. A quit asked for by the player or the system lets the game save as it closes.
    game.GetEngine().NotifyQuit();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "Quorvel Casino cannot run: {}\n", error.what());
    return 1;
}
