/*
 * Times one step and one draw of a scene with icons in 50 columns and 40 rows, a quarter of them
 * moving up and down without end. The scene is registered and loaded once, before the timed loop;
 * ending and presenting each frame happen while the clock is stopped.
 */
#include "engine/render/display.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "kit/elements.h"

#include <benchmark/benchmark.h>

namespace Quorvel::Casino {
namespace {

/// Logic and batching of a frame with 2,000 pictures, 500 of them tweened.
void BusyScene(benchmark::State& state) {
    Display display({1280, 720}, Display::Mode::Offscreen);
    Engine engine({1280, 720});
    Scenes::Register("Busy", [](Scene& scene) {
        Object& canvas = scene.AddCanvas("Canvas", 0);
        for (int i = 0; i < 2000; ++i) {
            // The grid is centred: columns run from -882 to 882 in steps of 36, rows from -507 to
            // 507 in steps of 26.
            Object& coin = AddIcon(canvas, "Coin", "item/coin", {i % 50 * 36 - 882, i / 50 * 26 - 507}, 32).Owner();
            if (i % 4 == 0) TweenAnchoredMoveY(coin, 0, 1).SetLoops(-1, LoopType::Yoyo);
        }
    });
    Scenes::Load("Busy");
    for (auto _ : state) {
        engine.Step();
        engine.Draw(display.BeginFrame());
        state.PauseTiming();
        display.EndFrame();
        display.Present();
        state.ResumeTiming();
    }
    state.counters["draw calls"] = display.DrawCalls();
}
BENCHMARK(BusyScene)->Unit(benchmark::kMillisecond)->Iterations(300);

} // namespace
} // namespace Quorvel::Casino
