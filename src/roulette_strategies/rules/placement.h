#pragma once

#include <cstdint>
#include <vector>

namespace Quorvel::Casino {
struct RoulettePlayerData;
} // namespace Quorvel::Casino

/// How a strategy lays one round's bet: the positions of its pattern, and the chips of each stake.
namespace Quorvel::Casino::RouletteStrategies {

/// How many unit stakes the bet holds: at least one.
std::int64_t UnitCopies(std::int64_t bet, int strategyId);
/// The chips of `amount` chips, largest first, from the 100 000 000 chip down to the 10 chip. A 25 chip is taken
/// only where the rest can still be paid in tens. The list stops at the table's limit of chips.
std::vector<int> GetBetIdsForAmount(std::int64_t amount);
/// The chips of a stake of `units` units at the current bet of the strategy.
std::vector<int> GetBetIds(std::int64_t units, std::int64_t bet, int strategyId);

struct Stake {
    int positionId;
    std::vector<int> chipIds;
};

struct Placement {
    /// In the order they are laid.
    std::vector<Stake> stakes;
    /// How many chips the table is told to expect; candidates that get nothing count too.
    int announcedCount = 0;

    std::int64_t Total() const;
};

/// The round of the record's selected strategy and variant at its current bet. The numbers of 150 and 666 are
/// taken from the record as they are.
Placement PlanPlacement(const RoulettePlayerData& record);

} // namespace Quorvel::Casino::RouletteStrategies
