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

constexpr int SIX_LINE_13_TO_18 = Bets::ID_SIX_NUMBERS_1_2_3_4_5_6 + 4;
constexpr int SPLIT_0_2 = Bets::ID_TWO_NUMBERS_VERTICAL_0_2;
constexpr std::array<int, 5> SPLITS_666{
    Bets::PositionCovering(Bets::Numbers({8, 11})), Bets::PositionCovering(Bets::Numbers({10, 13})),
    Bets::PositionCovering(Bets::Numbers({17, 20})), Bets::PositionCovering(Bets::Numbers({26, 29})),
    Bets::PositionCovering(Bets::Numbers({28, 31}))};
constexpr std::array<int, 6> EVEN_MONEY{Bets::ID_DOWN_BET_RED, Bets::ID_DOWN_BET_BLACK,   Bets::ID_DOWN_BET_EVEN,
                                        Bets::ID_DOWN_BET_ODD, Bets::ID_DOWN_BET_1_TO_18, Bets::ID_DOWN_BET_19_TO_36};
constexpr std::array<int, 3> DOZENS{Bets::ID_UP_BET_1ST_12, Bets::ID_UP_BET_2ND_12, Bets::ID_UP_BET_3RD_12};

static_assert(SIX_LINE_13_TO_18 == Bets::PositionCovering(Bets::NumberRun(13, 18)));
static_assert(SPLIT_0_2 == Bets::PositionCovering(Bets::Numbers({0, 2})));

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
    return std::max<std::int64_t>(1, bet / unit);
}

std::vector<int> GetBetIdsForAmount(std::int64_t amount) {
    std::vector<int> ids;
    constexpr int TWENTY_FIVE = 2;
    for (int id = Chips::CHIP_100M_ID; id >= Chips::CHIP_MIN_ID; --id) {
        const std::int64_t value = Chips::CHIP_VALUE[id];
        if (id == TWENTY_FIVE && amount >= value) {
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

std::int64_t Placement::Total() const {
    std::int64_t total = 0;
    for (const Stake& stake : stakes)
        for (int id : stake.chipIds) total = Money::Add(total, Chips::CHIP_VALUE[id]);
    return total;
}

Placement PlanPlacement(const RoulettePlayerData& record) {
    const int id = record.selectedStrategy;
    const int variant = IsStrategy(id) ? record.strategyVariant[id] : -1;
    Planner plan(record);
    switch (id) {
    case STRATEGY_JAMES_BOND:
        plan.Announce(14), plan.Announce(5), plan.Announce(1);
        plan.Add(Bets::ID_DOWN_BET_19_TO_36, 14), plan.Add(SIX_LINE_13_TO_18, 5), plan.Add(0, 1);
        break;
    case STRATEGY_INSURANCE:
    case STRATEGY_MIDDLE: {
        plan.Announce(1), plan.Announce(2);
        if (variant != 0 && variant != 1) break;
        const bool insurance = id == STRATEGY_INSURANCE;
        plan.Add(insurance ? DOZENS[variant * 2] : Bets::ID_UP_BET_2ND_12, 1);
        plan.Add(insurance ? (variant == 0 ? Bets::ID_DOWN_BET_1_TO_18 : Bets::ID_DOWN_BET_19_TO_36)
                           : (variant == 0 ? Bets::ID_DOWN_BET_RED : Bets::ID_DOWN_BET_BLACK),
                 2);
        break;
    }
    case STRATEGY_150: {
        plan.Announce(10, 2), plan.Announce(1, 12);
        if (variant < 0 || variant > 2) break;
        // The two dozens that the variant covers, and the one whose numbers get a chip each.
        const int free = 2 - variant;
        for (int dozen = 0; dozen < 3; ++dozen)
            if (dozen != free) plan.Add(DOZENS[dozen], 10);
        const std::array<int, 2>& leftOut = NumbersLeftOut150(record, variant);
        for (int number = free * 12 + 1; number <= free * 12 + 12; ++number)
            if (number != leftOut[0] && number != leftOut[1]) plan.Add(number, 1);
        break;
    }
    case STRATEGY_64:
        plan.Announce(1, 2);
        if (variant < 0 || variant > 2) break;
        for (int dozen = 0; dozen < 3; ++dozen)
            if (dozen != 2 - variant) plan.Add(DOZENS[dozen], 1);
        break;
    case STRATEGY_666:
        plan.Announce(18), plan.Announce(2, 6), plan.Announce(1, 7);
        plan.Add(Bets::ID_DOWN_BET_RED, 18);
        plan.Add(SPLIT_0_2, 2);
        for (int split : SPLITS_666) plan.Add(split, 2);
        for (int number : POOL_666)
            if (std::ranges::find(record.strategy666RandomNumbers, number) != record.strategy666RandomNumbers.end())
                plan.Add(number, 1);
        break;
    default:
        if (!IsStrategy(id)) break;
        plan.Announce(1);
        if (variant >= 0 && variant < int(EVEN_MONEY.size())) plan.Add(EVEN_MONEY[variant], 1);
        break;
    }
    return plan.Take();
}

} // namespace Quorvel::Casino::RouletteStrategies
