#include "roulette_table/rules/chip_stack.h"

#include "core/defs/chips.h"

namespace Quorvel::Casino::RouletteTable {
namespace {

/// The 25 chip is passed over where tens make up the amount better: 30 is three tens, not 25 and a rest.
bool Fits(int64_t value, int64_t amount) {
    const int64_t rest = amount - value;
    return value == 25 ? rest == 0 || rest == 10 || rest >= 20 : rest >= 0;
}

} // namespace

std::vector<int> SplitIntoChips(int64_t amount) {
    std::vector<int> valueIds;
    for (int id = Chips::CHIP_100M_ID; id >= Chips::CHIP_MIN_ID; --id)
        for (; Fits(Chips::CHIP_VALUE[id], amount); amount -= Chips::CHIP_VALUE[id]) valueIds.push_back(id);
    return valueIds;
}

std::vector<int> MergeChips(std::span<const int> valueIds, int64_t stake) {
    std::vector<int> merged = SplitIntoChips(stake);
    if (merged.empty() || merged.size() == valueIds.size()) merged.assign(valueIds.begin(), valueIds.end());
    return merged;
}

} // namespace Quorvel::Casino::RouletteTable
