#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Quorvel::Casino::RouletteTable {

/// The chip ids that make up an amount, largest first. A rest below the smallest chip is left out.
std::vector<int> SplitIntoChips(int64_t amount);

/// How chips worth `stake` are drawn: changed into larger ones, or as they are if that would save none.
std::vector<int> MergeChips(std::span<const int> valueIds, int64_t stake);

} // namespace Quorvel::Casino::RouletteTable
