/*
 * Turns the selected strategy's current bet into chips on table positions. PlanPlacement walks the
 * strategy's pattern and passes units to a Planner, which converts them to chip ids through
 * GetBetIds and collects the stakes and the announced count. The record is read and not changed.
 */
#include "roulette_strategies/rules/placement.h"

#include "core/defs/chips.h"
#include "core/records/roulette_player_data.h"
#include "core/util/money.h"
#include "roulette/rules/bets.h"
#include "roulette_strategies/rules/strategies_defs.h"
#include "roulette_strategies/rules/variants.h"

#include <algorithm>

namespace Quorvel::Casino::RouletteStrategies {

using namespace StrategiesDefs;

namespace {

// Keeps a reference to the record, which must therefore outlive the planner. Take moves the
// placement out, so it comes last.
class Planner {
public:
    Planner(const RoulettePlayerData& record) : m_record(record) {}

    void Add(int positionId, std::int64_t units) {
        m_placement.stakes.push_back(
            {positionId, GetBetIds(units, m_record.selectedStrategyActualBet, m_record.selectedStrategy)});
    }
    void Announce(std::int64_t units, int times = 1) {
        m_placement.announcedCount +=
            times * int(GetBetIds(units, m_record.selectedStrategyActualBet, m_record.selectedStrategy).size());
    }
    Placement Take() { return std::move(m_placement); }

private:
    const RoulettePlayerData& m_record;
    Placement m_placement;
};

} // namespace

std::int64_t UnitCopies(std::int64_t bet, int strategyId) {
    const std::int64_t unit = IsStrategy(strategyId) ? STRATEGY_MIN_BET[strategyId] : MIN_CHIP_VALUE;
    // A bet of 120 at a unit of 50 holds 2 copies; a bet below the unit still counts as 1.
    return std::max<std::int64_t>(1, bet / unit);
}

// Works from the largest chip down and lowers `amount` as it goes. Whatever the smallest chip
// cannot pay, or the chip limit leaves over, is dropped, so the list can be worth less than the
// amount asked.
std::vector<int> GetBetIdsForAmount(std::int64_t amount) {
    std::vector<int> ids;
    constexpr int TWENTY_FIVE = 2;
    for (int id = Chips::CHIP_100M_ID; id >= Chips::CHIP_MIN_ID; --id) {
        const std::int64_t value = Chips::CHIP_VALUE[id];
        if (id == TWENTY_FIVE && amount >= value) {
            // With 45 left the rest is 20, so one 25 and two tens pay it. With 30 left the rest is
            // 5, which tens cannot pay, so the 25 is passed over and three tens are used.
            const std::int64_t rest = amount % value;
            if (rest != 0 && rest != 10 && rest != 20) continue;
        }
        while (amount >= value && int(ids.size()) < Chips::MAX_CHIPS_IN_LAYOUT) {
            ids.push_back(id);
            amount -= value;
        }
    }
    return ids;
}

std::vector<int> GetBetIds(std::int64_t units, std::int64_t bet, int strategyId) {
    return GetBetIdsForAmount(Money::Multiply(Money::Multiply(units, UnitCopies(bet, strategyId)), MIN_CHIP_VALUE));
}

// Adds up the chips really listed, so stakes shortened by the chip limit count at their shortened
// value.
std::int64_t Placement::Total() const {
    std::int64_t total = 0;
    for (const Stake& stake : stakes)
        for (int id : stake.chipIds) total = Money::Add(total, Chips::CHIP_VALUE[id]);
    return total;
}

Placement PlanPlacement(const RoulettePlayerData& record) {
    const int id = record.selectedStrategy;
    Planner plan(record);
    if (!IsStrategy(id)) return plan.Take();
    const StrategyKind& kind = Kind(id);
    // 1. The table is told of every chip the pattern can take, numbers that get none included.
    const Pattern& shape = kind.variants.patterns[0];
    for (int s = 0; s < shape.stakeCount; ++s) plan.Announce(shape.stakes[std::size_t(s)].units);
    plan.Announce(1, shape.numberCount);
    // 2. The variant's positions in their order, then the numbers that its drawn numbers pick.
    const Pattern* pattern = kind.VariantPattern(record.strategyVariant[id]);
    // The announced count is already filled in when the variant has no pattern; the stakes are
    // then empty.
    if (!pattern) return plan.Take();
    for (int s = 0; s < pattern->stakeCount; ++s)
        plan.Add(pattern->stakes[std::size_t(s)].position, pattern->stakes[std::size_t(s)].units);
    for (int n = 0; n < pattern->numberCount; ++n) {
        const int number = pattern->numbers[std::size_t(n)];
        if (NumberGetsChip(record, id, number)) plan.Add(number, 1);
    }
    return plan.Take();
}

} // namespace Quorvel::Casino::RouletteStrategies
