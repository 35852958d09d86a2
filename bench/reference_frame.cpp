#include "engine/base/random.h"
#include "engine/render/display.h"
#include "engine/render/painter.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <thread>

namespace Quorvel {
namespace {

/// Two full layers and 800 sprites at 1280 by 720: the yardstick for every screen's frame time. Its chips land
/// somewhere else in each frame, so that all of it changes: drawn whole, it is what drawing costs; compared with the
/// last frame first, as the game draws, it adds what finding that out costs, which must stay small.
void ReferenceFrame(benchmark::State& state, bool compared) {
    constexpr Rect VIEW{{-80.f / 9, -5}, {80.f / 9, 5}};
    constexpr Rect CHIP{{-0.3f, -0.3f}, {0.3f, 0.3f}};
    Display display({1280, 720}, Display::Mode::Offscreen);
    display.DrawWhereChanged(compared);
    const Sprite backdrop("kit/backdrop_night"), felt("kit/backdrop_felt"), coin("item/coin");

    std::uint64_t frames = 0;
    const auto drawFrame = [&] {
        Painter& painter = display.BeginFrame();
        painter.DrawSprite(backdrop, {}, VIEW, WHITE);
        painter.DrawSprite(felt, {}, VIEW, WHITE.WithAlpha(0.5f));
        Random random(++frames);
        for (int i = 0; i < 800; ++i)
            painter.DrawSprite(coin, {.origin = {random.Range(-8.f, 8.f), random.Range(-4.5f, 4.5f)}}, CHIP, WHITE);
        display.EndFrame();
        display.Present();
    };
    // Pictures that are first drawn are decoded on another thread, and stay out of a frame or two.
    for (int tries = 0; tries < 200 && (tries == 0 || display.DrewStandIns()); ++tries) {
        drawFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    for ([[maybe_unused]] auto frame : state) drawFrame();
    state.counters["draw_calls"] = display.DrawCalls();
}
BENCHMARK_CAPTURE(ReferenceFrame, Whole, false)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReferenceFrame, Compared, true)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Quorvel
