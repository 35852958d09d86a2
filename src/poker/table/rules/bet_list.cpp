#include "poker/table/rules/bet_list.h"

namespace Quorvel::Casino::Poker {

std::vector<std::int64_t> BetListAmounts(const BetLimits& limits) {
    // The amounts the bet list offers, the largest first: from the smallest raise up to the limit, in steps of whole
    // big blinds, as wide as needed to fit the list's rows. The limit is always the top row, even off the steps.
    const std::int64_t bigBlind = limits.bigBlind;
    const std::int64_t max = limits.maxBetRaiseValue;
    const std::int64_t owed = limits.Owed();
    if (bigBlind <= 0 || max <= 0) return {};

    const std::int64_t minRaise = owed <= 0 ? bigBlind : bigBlind * (owed / bigBlind + 1);
    const std::int64_t first = max >= bigBlind && max >= owed + bigBlind ? minRaise : max;
    if (max < first) return {};

    const std::int64_t diff = max - first;
    const bool ragged = diff > 0 && diff % bigBlind != 0;
    std::int64_t step = bigBlind;
    const auto rowsFor = [&](std::int64_t by) { return diff / by + 1 + (ragged ? 1 : 0); };
    while (rowsFor(step) > BET_LIST_MAX_ROWS) step += bigBlind;

    const std::int64_t rows = rowsFor(step);
    std::vector<std::int64_t> amounts(static_cast<std::size_t>(rows));
    for (std::int64_t k = 0; k + 1 < rows; ++k) amounts[std::size_t(rows - 1 - k)] = first + k * step;
    amounts.front() = max;
    return amounts;
}

int BetListMiddleRow(int rows) {
    return rows / 2 - (rows > 1 && rows % 2 == 0 ? 1 : 0);
}

} // namespace Quorvel::Casino::Poker
