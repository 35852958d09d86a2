#include "engine/base/random.h"
#include "slots/rules/wins.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace Quorvel::Casino::Slots {
namespace {

/// A million spins of one machine at its smallest bet, each reel stopping anywhere on its strip with equal chance.
/// Free bets are played as they come, and line wins double at four wins in a row; the jackpot stays out of the
/// return, since it pays only at the highest bet and its size depends on how long the machine has run.
void MillionSpins(benchmark::State& state) {
    const std::string name = fmt::format("slot{}", state.range(0) + 1);
    const MachineLoad load = LoadMachine(name);
    if (!load.machine) return state.SkipWithError(load.error.c_str());
    const SlotMachineData& machine = *load.machine;
    constexpr int SPINS = 1'000'000;

    for (auto _ : state) {
        Random random(20261228);
        std::int64_t staked = 0, won = 0;
        int winning = 0, lineWins = 0, bonuses = 0, jackpots = 0, freeBets = 0, streak = 0;
        for (int spin = 0; spin < SPINS; ++spin) {
            if (freeBets > 0)
                --freeBets;
            else
                staked += machine.m_minBet;
            std::array<int, REEL_COUNT> stops;
            for (int& stop : stops) stop = random.Range(0, STRIP_LENGTH);
            const auto wins = FindWins(machine, GridAt(machine, stops), machine.m_minBet, 0);
            const SpinResult result = Settle(machine, wins, streak, freeBets);
            jackpots += std::ranges::count(wins, SlotWinType::Jackpot, &SlotWin::Type) > 0;
            lineWins += int(std::ranges::count(wins, SlotWinType::Regular, &SlotWin::Type));
            bonuses += result.bonus;
            winning += result.win > 0;
            won += result.win;
            freeBets = result.freeBets;
            streak = result.winStreak;
        }
        const double ret = 100.0 * double(won) / double(staked);
        state.counters["return_%"] = ret;
        state.counters["winning_%"] = 100.0 * winning / SPINS;
        state.counters["wins_a_spin"] = double(lineWins) / SPINS;
        state.counters["bonus_1_in"] = bonuses ? double(SPINS) / bonuses : 0;
        state.counters["jackpots"] = jackpots;
        if (ret < 85 || ret > 98)
            state.SkipWithError(fmt::format("{}: return {:.2f} % is outside 85 to 98", name, ret).c_str());
        fmt::print("{}: {} spins, return {:.2f} % without the jackpot\n", machine.name, SPINS, ret);
    }
}
BENCHMARK(MillionSpins)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Quorvel::Casino::Slots
