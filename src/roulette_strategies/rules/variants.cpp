#include "roulette_strategies/rules/variants.h"

#include "core/records/roulette_player_data.h"
#include "engine/base/random.h"
#include "roulette_strategies/rules/strategies_defs.h"

#include <algorithm>
#include <span>
#include <utility>

namespace Quorvel::Casino::RouletteStrategies {

using namespace StrategiesDefs;
using namespace Plan;

namespace {

constexpr std::array<int, 6> EVEN_MONEY{ID_POSITION_RED, ID_POSITION_BLACK, ID_POSITION_EVEN,
                                        ID_POSITION_ODD, ID_POSITION_1TO18, ID_POSITION_19TO36};
constexpr std::array<int, 3> DOZENS{ID_POSITION_1ST12, ID_POSITION_2ND12, ID_POSITION_3RD12};

bool HasUnset(std::span<const int> numbers) {
    return std::ranges::find(numbers, -1) != numbers.end();
}

} // namespace

std::vector<PlanMark> VariantMarks(const RoulettePlayerData& record, int strategyId, int variant) {
    const bool american = record.americanRoulette;
    std::vector<PlanMark> marks;
    const auto mark = [&](std::initializer_list<int> ids) {
        for (int id : ids) marks.push_back({id});
    };
    if (!IsStrategy(strategyId)) return marks;
    switch (VARIANT_TYPE[strategyId]) {
    case VariantType::A:
        if (variant >= 0 && variant < 6) mark({EVEN_MONEY[variant]});
        break;
    case VariantType::B:
        mark({ID_POSITION_19TO36, ID_POSITION_13TO18, american ? ID_POSITION_0_US : ID_POSITION_0_EU});
        break;
    case VariantType::C:
        if (variant == 0) mark({ID_POSITION_1ST12, ID_POSITION_1TO18});
        if (variant == 1) mark({ID_POSITION_3RD12, ID_POSITION_19TO36});
        break;
    case VariantType::D:
        if (variant == 0) mark({ID_POSITION_2ND12, ID_POSITION_RED});
        if (variant == 1) mark({ID_POSITION_2ND12, ID_POSITION_BLACK});
        break;
    case VariantType::E:
    case VariantType::F: {
        if (variant < 0 || variant > 2) break;
        const int free = 2 - variant;
        for (int dozen = 0; dozen < 3; ++dozen)
            if (dozen != free) mark({DOZENS[dozen]});
        if (VARIANT_TYPE[strategyId] == VariantType::F) break;
        const std::array<int, 2>& leftOut = NumbersLeftOut150(record, variant);
        if (HasUnset(leftOut)) return {};
        for (int number = free * 12 + 1; number <= free * 12 + 12; ++number)
            if (number != leftOut[0] && number != leftOut[1]) marks.push_back({number, true});
        break;
    }
    case VariantType::G:
        if (HasUnset(record.strategy666RandomNumbers)) return {};
        mark({ID_POSITION_RED, american ? ID_POSITION_0_2_US : ID_POSITION_0_2_EU, ID_POSITION_8_11, ID_POSITION_10_13,
              ID_POSITION_17_20, ID_POSITION_26_29, ID_POSITION_28_31});
        for (int number : record.strategy666RandomNumbers) marks.push_back({number, true});
        break;
    }
    return marks;
}

std::array<int, 2> DrawPair150(int variant, const std::array<int, 2>& stored, Random& random) {
    const int first = 25 - 12 * std::clamp(variant, 0, 2);
    while (true) {
        std::array<bool, 12> removed{};
        for (int i = 0; i < 10; ++i) {
            int slot = random.Range(0, 12);
            while (removed[slot]) slot = random.Range(0, 12);
            removed[slot] = true;
        }
        std::array<int, 2> pair{};
        int found = 0;
        for (int slot = 0; slot < 12; ++slot)
            if (!removed[slot]) pair[found++] = first + slot;
        if (pair != stored) return pair;
    }
}

std::array<int, 3> DrawNumbers666(const std::array<int, 3>& stored, Random& random) {
    std::array<bool, POOL_666.size()> used{};
    const auto draw = [&] {
        std::array<int, 3> drawn{};
        for (int& number : drawn) {
            int slot = random.Range(0, int(POOL_666.size()));
            while (used[slot]) slot = random.Range(0, int(POOL_666.size()));
            used[slot] = true;
            number = POOL_666[slot];
        }
        return drawn;
    };
    std::array<int, 3> drawn = draw();
    std::array<int, 3> sortedDrawn = drawn, sortedStored = stored;
    std::ranges::sort(sortedDrawn), std::ranges::sort(sortedStored);
    // The four left over always make a different set.
    if (sortedDrawn == sortedStored) drawn = draw();
    return drawn;
}

const std::array<int, 2>& NumbersLeftOut150(const RoulettePlayerData& record, int variant) {
    return variant == 1   ? record.strategy150NotRandomNumbersB
           : variant == 2 ? record.strategy150NotRandomNumbersC
                          : record.strategy150NotRandomNumbersA;
}

std::array<int, 2>& NumbersLeftOut150(RoulettePlayerData& record, int variant) {
    return const_cast<std::array<int, 2>&>(NumbersLeftOut150(std::as_const(record), variant));
}

bool Randomize(RoulettePlayerData& record, int strategyId, Random& random) {
    if (strategyId == STRATEGY_666) {
        record.strategy666RandomNumbers = DrawNumbers666(record.strategy666RandomNumbers, random);
        return true;
    }
    if (strategyId != STRATEGY_150) return false;
    const int variant = std::clamp(record.strategyVariant[STRATEGY_150], 0, 2);
    std::array<int, 2>& pair = NumbersLeftOut150(record, variant);
    pair = DrawPair150(variant, pair, random);
    return true;
}

bool DrawIfUnset(RoulettePlayerData& record, int strategyId, Random& random) {
    if (strategyId == STRATEGY_666 && HasUnset(record.strategy666RandomNumbers))
        return Randomize(record, strategyId, random);
    if (strategyId == STRATEGY_150 &&
        HasUnset(NumbersLeftOut150(record, std::clamp(record.strategyVariant[STRATEGY_150], 0, 2))))
        return Randomize(record, strategyId, random);
    return false;
}

} // namespace Quorvel::Casino::RouletteStrategies
