/*
 * Deals every seven-card hand, counts the hands by combination and compares the totals with the
 * known ones. Worker threads take the first two cards from a shared counter and CountHands fills
 * in the other five; each worker has its own tally, and the tallies are added up once all workers
 * have ended.
 */
#include "poker/table/rules/hand.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <thread>

namespace Quorvel::Casino::Poker {
namespace {

using namespace PokerDefs;
using Counts = std::array<std::int64_t, TOTAL_COMBINATIONS>;

/// The known numbers of seven-card hands, by combination.
constexpr Counts PUBLISHED{23'294'460, 58'627'800, 31'433'400, 6'461'620, 6'180'020,
                           4'047'644,  3'473'184,  224'848,    37'260,    4'324};

// Cards rise strictly from left to right, so each set of seven is met once. At least one card must
// be filled beforehand, as the loop starts from the one before.
void CountHands(std::array<int, 7>& cards, size_t filled, Counts& counts) {
    if (filled == cards.size()) return void(++counts[GetCombination(cards).combination]);
    for (cards[filled] = cards[filled - 1] + 1; cards[filled] < TOTAL_CARDS; ++cards[filled])
        CountHands(cards, filled + 1, counts);
}

void EverySevenCardHand(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<Counts> found(std::max(std::thread::hardware_concurrency(), 1u));
        std::atomic<int> nextPair = 0;
        std::vector<std::jthread> workers;
        for (Counts& share : found) {
            workers.emplace_back([&] {
                Counts counts{};
                for (int pair; (pair = nextPair++) < TOTAL_CARDS * TOTAL_CARDS;) {
                    // One number holds an ordered pair: with 52 cards, 53 gives 1 and 1, which is
                    // skipped, and 54 gives 1 and 2.
                    std::array<int, 7> cards{pair / TOTAL_CARDS, pair % TOTAL_CARDS};
                    if (cards[0] < cards[1]) CountHands(cards, 2, counts);
                }
                share = counts;
            });
        }
        // Destroying a jthread joins it, so every share is written before it is read below.
        workers.clear();

        Counts counts{};
        for (const Counts& share : found)
            for (int id = 0; id < TOTAL_COMBINATIONS; ++id) counts[id] += share[id];
        if (counts != PUBLISHED) state.SkipWithError("The counts differ from the published ones.");
    }
    state.SetLabel("133 784 560 hands");
}
BENCHMARK(EverySevenCardHand)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace Quorvel::Casino::Poker
