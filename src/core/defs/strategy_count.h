#pragma once

#include <array>

namespace Quorvel::Casino {

namespace RecordSizes {

/// How many betting strategies there are, each with an entry in the roulette record's per-strategy lists. It lies
/// apart from the other sizes so that only what walks the strategies' table includes it: the record reads it at run
/// time, and a strategy added rebuilds the strategies alone.
inline constexpr int TOTAL_STRATEGIES = 13;

} // namespace RecordSizes

/// Which of the roulette record's three live sequences each strategy's run plays down: 0 Fibonacci's, 1 Labouchère's,
/// 2 the reverse Labouchère's, −1 none, as for every strategy not named here. The strategies' table is checked
/// against it.
inline constexpr std::array<int, RecordSizes::TOTAL_STRATEGIES> SEQUENCE_OF_STRATEGY = [] {
    std::array<int, RecordSizes::TOTAL_STRATEGIES> sequences{};
    sequences.fill(-1);
    sequences[3] = 0;
    sequences[5] = 1;
    sequences[6] = 2;
    return sequences;
}();

} // namespace Quorvel::Casino
