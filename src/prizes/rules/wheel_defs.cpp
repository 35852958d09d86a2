/*
 * Looks up wheel prizes, chances and prices and scales the prizes by the jackpot level. An id here
 * is a position on the wheel, which an order table turns into an index for the chips and
 * probability tables. Positions and levels are not checked, so callers must keep them within the
 * tables.
 */
#include "prizes/rules/wheel_defs.h"

#include "prizes/rules/prize_range.h"

#include <algorithm>
#include <cstdint>

namespace Quorvel::Casino::Prizes::WheelDefs {
namespace {

/// In single precision and in this order, which is exact for every entry of the tables.
int Upgraded(int chips, int upgradeId) {
    const float value = JACKPOT_UPGRADE_MULTIPLIER[upgradeId] * 100.0f * float(chips) / 100.0f;
    return int(value);
}

// `constexpr`, so that the assertion below can be settled while compiling.
constexpr int Largest(const Table& chips) {
    int largest = 0;
    for (int value : chips) largest = std::max(largest, value);
    return largest;
}

// The saves refuse an unpaid win above what one turn of each wheel brings at the top level.
static_assert(std::int64_t(Largest(CHIPS_LUCKY_WHEEL)) * 2 + std::int64_t(Largest(CHIPS_ROYAL_WHEEL)) * 2 ==
              RecordSizes::LARGEST_WHEELS_WIN);
// The doubling in the sum above stands for this multiplier, so the two have to change together.
static_assert(JACKPOT_UPGRADE_MULTIPLIER.back() == 2.0f);

} // namespace

// `GetLuckyWheelChipsProbability` goes through the same order table, which keeps a prize and its
// chance together at a position.
int GetLuckyWheelChips(int id, int upgradeId) {
    return Upgraded(CHIPS_LUCKY_WHEEL[CHIPS_ORDER_LUCKY_WHEEL[id]], upgradeId);
}

int GetRoyalWheelChips(int id, int upgradeId) {
    return Upgraded(CHIPS_ROYAL_WHEEL[CHIPS_ORDER_ROYAL_WHEEL[id]], upgradeId);
}

int GetLuckyWheelJackpot(int upgradeId) {
    return GetLuckyWheelChips(ID_JACKPOT_LUCKY_WHEEL, upgradeId);
}

int GetRoyalWheelJackpot(int upgradeId) {
    return GetRoyalWheelChips(ID_JACKPOT_ROYAL_WHEEL, upgradeId);
}

int GetLuckyWheelChipsProbability(int id) {
    return CHIPS_PROBABILITY_LUCKY_WHEEL[CHIPS_ORDER_LUCKY_WHEEL[id]];
}

int GetRoyalWheelChipsProbability(int id) {
    return CHIPS_PROBABILITY_ROYAL_WHEEL[CHIPS_ORDER_ROYAL_WHEEL[id]];
}

int GetChips(int kind, int id, int upgradeId) {
    return kind == 0 ? GetLuckyWheelChips(id, upgradeId) : GetRoyalWheelChips(id, upgradeId);
}

int GetJackpot(int kind, int upgradeId) {
    return kind == 0 ? GetLuckyWheelJackpot(upgradeId) : GetRoyalWheelJackpot(upgradeId);
}

int GetChipsProbability(int kind, int id) {
    return kind == 0 ? GetLuckyWheelChipsProbability(id) : GetRoyalWheelChipsProbability(id);
}

// A position on the wheel, to be compared with other positions and not with an index of the chips
// table.
int JackpotPosition(int kind) {
    return kind == 0 ? ID_JACKPOT_LUCKY_WHEEL : ID_JACKPOT_ROYAL_WHEEL;
}

// Walks the positions, skipping the jackpot's and those without a chance, so the order of the
// wheel does not affect the result.
std::pair<int, int> PrizeRange(int kind, int upgradeId) {
    return PrizeRangeOf(
        TOTAL_WHEEL_CHIPS, JackpotPosition(kind), GetJackpot(kind, upgradeId),
        [kind](int place) { return GetChipsProbability(kind, place); },
        [kind, upgradeId](int place) { return GetChips(kind, place, upgradeId); });
}

// Indexed by the level to be reached: a raise from 2 to 3 reads entry 3.
int UpgradePrice(int kind, int level) {
    return kind == 0 ? JACKPOT_UPGRADE_DIAMONDS_LUCKY_WHEEL[level] : JACKPOT_UPGRADE_DIAMONDS_ROYAL_WHEEL[level];
}

} // namespace Quorvel::Casino::Prizes::WheelDefs
