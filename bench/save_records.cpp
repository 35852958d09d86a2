#include "core/services/player_manager.h"
#include "engine/base/random.h"
#include "engine/device/device.h"
#include "engine/scene/engine.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace Quorvel::Casino {
namespace {

/// All three files, with that many chips on the table and in the last bet. A simulated device does not flush.
void SaveAllRecords(benchmark::State& state) {
    // A folder of this run's own, so that two runs side by side never save over each other.
    std::string made = (std::filesystem::temp_directory_path() / "casino-bench-save-XXXXXX").string();
    if (!mkdtemp(made.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::filesystem::path folder = made;
    Device::Simulated() = Device::Simulation{.dataFolder = folder};
    const Engine engine;
    const auto manager = std::make_unique<PlayerManager>();
    RoulettePlayerData& record = manager->RouletteData;
    Random random(1);
    for (int slot = 0; slot < state.range(0); ++slot) {
        record.savedLastChipsId[slot] = record.savedCurrentChipsId[slot] = slot;
        record.savedLastChipsPositionId[slot] = record.savedCurrentChipsPositionId[slot] = slot % 157;
        record.savedLastChipsPositionX[slot] = record.savedCurrentChipsPositionX[slot] = random.Range(-900.f, 900.f);
        record.savedLastChipsPositionY[slot] = record.savedCurrentChipsPositionY[slot] = random.Range(-400.f, 400.f);
    }

    for (auto _ : state) manager->Save();

    Device::Simulated().reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(SaveAllRecords)->Arg(0)->Arg(500)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace Quorvel::Casino
