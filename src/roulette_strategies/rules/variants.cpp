/*
 * Turns a strategy's pattern into marks for the table plan and keeps the straight numbers that
 * some strategies draw at random. The drawn numbers live in the player's record, with -1 for
 * unset, and are read back through one view, so the marks and the chip test agree. One kind of
 * strategy stores the two numbers it leaves out, another the three it picks, and the chip test
 * turns the first kind round. DrawIfUnset fills missing numbers through Randomize, which always
 * replaces what is stored. Until that has happened VariantMarks gives an empty plan for such a
 * strategy.
 */
#include "roulette_strategies/rules/variants.h"

#include "core/records/roulette_player_data.h"
#include "engine/base/random.h"
#include "roulette/rules/bets.h"

#include <algorithm>
#include <utility>

namespace Quorvel::Casino::RouletteStrategies {

using namespace StrategiesDefs;
using namespace Plan;

namespace {

// An empty span has nothing unset, so a strategy without drawn numbers gives false here.
bool HasUnset(std::span<const int> numbers) {
    return std::ranges::find(numbers, -1) != numbers.end();
}

// Only the first numberCount entries are in use. The span points into the pattern and copies
// nothing.
std::span<const int> PatternNumbers(const Pattern& pattern) {
    return {pattern.numbers.data(), std::size_t(pattern.numberCount)};
}

/// The variant whose numbers 150 draws: the chosen one, held to those it has.
int DrawingVariant(const RoulettePlayerData& record, int strategyId) {
    // With three variants a stored 5 becomes 2 and a stored -1 becomes 0. The id indexes the
    // record directly, so callers check IsStrategy first.
    return std::clamp(record.strategyVariant[strategyId], 0, Kind(strategyId).variants.count - 1);
}

/// The numbers that the strategy has drawn for a variant.
std::span<const int> DrawnFor(const RoulettePlayerData& record, int strategyId, int variant) {
    // The result views the record's own arrays, so it must not outlive the record. For AllButTwo
    // it holds the numbers without a chip, for Three those with one, whatever the variant.
    switch (Kind(strategyId).drawn) {
    case DrawnNumbers::AllButTwo: return NumbersLeftOut150(record, variant);
    case DrawnNumbers::Three: return record.strategy666RandomNumbers;
    case DrawnNumbers::None: break;
    }
    return {};
}

// With 5 and 8 stored as left out, 7 gets a chip and 5 does not; with 5 and 8 among three picked
// numbers it is the other way round. The number is not checked against the pattern, so callers
// pass one that belongs to it.
bool NumberGetsChip(const RoulettePlayerData& record, int strategyId, int variant, int number) {
    const std::span<const int> drawn = DrawnFor(record, strategyId, variant);
    const bool isDrawn = std::ranges::find(drawn, number) != drawn.end();
    return Kind(strategyId).drawn == DrawnNumbers::AllButTwo ? !isDrawn : isDrawn;
}

} // namespace

// Numbers 1 to 36 are their own marks. The zero and the 0-2 split have one mark for each wheel, so
// they are settled before the table, whose marks are the same on both.
int PlanId(int positionId, bool american) {
    if (positionId >= 1 && positionId <= 36) return positionId;
    if (positionId == 0) return american ? ID_POSITION_0_US : ID_POSITION_0_EU;
    if (positionId == Bets::ID_TWO_NUMBERS_VERTICAL_0_2) return american ? ID_POSITION_0_2_US : ID_POSITION_0_2_EU;
    if (positionId == SIX_LINE_13_TO_18) return ID_POSITION_13TO18;
    static constexpr std::array<std::pair<int, int>, 14> MARKS{{
        {Bets::ID_UP_BET_1ST_12, ID_POSITION_1ST12},
        {Bets::ID_UP_BET_2ND_12, ID_POSITION_2ND12},
        {Bets::ID_UP_BET_3RD_12, ID_POSITION_3RD12},
        {Bets::ID_DOWN_BET_RED, ID_POSITION_RED},
        {Bets::ID_DOWN_BET_BLACK, ID_POSITION_BLACK},
        {Bets::ID_DOWN_BET_EVEN, ID_POSITION_EVEN},
        {Bets::ID_DOWN_BET_ODD, ID_POSITION_ODD},
        {Bets::ID_DOWN_BET_1_TO_18, ID_POSITION_1TO18},
        {Bets::ID_DOWN_BET_19_TO_36, ID_POSITION_19TO36},
        {Bets::PositionCovering(Bets::Numbers({8, 11})), ID_POSITION_8_11},
        {Bets::PositionCovering(Bets::Numbers({10, 13})), ID_POSITION_10_13},
        {Bets::PositionCovering(Bets::Numbers({17, 20})), ID_POSITION_17_20},
        {Bets::PositionCovering(Bets::Numbers({26, 29})), ID_POSITION_26_29},
        {Bets::PositionCovering(Bets::Numbers({28, 31})), ID_POSITION_28_31},
    }};
    for (const auto& [position, mark] : MARKS)
        if (position == positionId) return mark;
    return -1;
}

// Stakes come first, then the straight numbers that get a chip, flagged as drawn. The variant is
// the caller's and need not be the one chosen in the record, so a menu can show each of them.
std::vector<PlanMark> VariantMarks(const RoulettePlayerData& record, int strategyId, int variant) {
    std::vector<PlanMark> marks;
    if (!IsStrategy(strategyId)) return marks;
    const Pattern* pattern = Kind(strategyId).VariantPattern(variant);
    if (!pattern) return marks;
    // Without this check an unset pair would leave nothing out, and the plan would show all the
    // numbers of the pattern as drawn.
    if (Kind(strategyId).drawn != DrawnNumbers::None && HasUnset(DrawnFor(record, strategyId, variant))) return marks;
    for (int s = 0; s < pattern->stakeCount; ++s)
        marks.push_back({PlanId(pattern->stakes[std::size_t(s)].position, record.americanRoulette)});
    for (int number : PatternNumbers(*pattern))
        if (NumberGetsChip(record, strategyId, variant, number)) marks.push_back({number, true});
    return marks;
}

// Uses the variant chosen in the record. The id is tested first because DrawingVariant indexes
// with it.
bool NumberGetsChip(const RoulettePlayerData& record, int strategyId, int number) {
    return IsStrategy(strategyId) && NumberGetsChip(record, strategyId, DrawingVariant(record, strategyId), number);
}

// Strikes out random slots until two remain, repeating a pick that hits a struck slot. The
// survivors are read in slot order, so ascending input gives an ascending pair, and a plain
// comparison with the stored pair is enough. If the pair is the stored one, the whole draw starts
// again; the input therefore needs more than two numbers, or the loop might never end.
std::array<int, 2> DrawTwoLeftOut(std::span<const int> numbers, const std::array<int, 2>& stored, Random& random) {
    const int count = int(numbers.size());
    while (true) {
        std::vector<bool> removed(numbers.size(), false);
        for (int i = 0; i < count - 2; ++i) {
            int slot = random.Range(0, count);
            while (removed[std::size_t(slot)]) slot = random.Range(0, count);
            removed[std::size_t(slot)] = true;
        }
        std::array<int, 2> pair{};
        int found = 0;
        for (int slot = 0; slot < count; ++slot)
            if (!removed[std::size_t(slot)]) pair[std::size_t(found++)] = numbers[std::size_t(slot)];
        if (pair != stored) return pair;
    }
}

// Both draws share the used slots, so a second draw cannot repeat a number of the first as long as
// the pool has no duplicates. The pool needs at least six numbers, or the second draw would search
// forever for a free slot.
std::array<int, 3> DrawThree(std::span<const int> pool, const std::array<int, 3>& stored, Random& random) {
    std::vector<bool> used(pool.size(), false);
    const auto draw = [&] {
        std::array<int, 3> drawn{};
        for (int& number : drawn) {
            int slot = random.Range(0, int(pool.size()));
            while (used[std::size_t(slot)]) slot = random.Range(0, int(pool.size()));
            used[std::size_t(slot)] = true;
            number = pool[std::size_t(slot)];
        }
        return drawn;
    };
    std::array<int, 3> drawn = draw();
    // Sorted copies are compared because order does not make a set different: 4, 9, 2 equals a
    // stored 2, 4, 9. The result itself keeps the order drawn.
    std::array<int, 3> sortedDrawn = drawn, sortedStored = stored;
    std::ranges::sort(sortedDrawn), std::ranges::sort(sortedStored);
    // The four left over always make a different set.
    if (sortedDrawn == sortedStored) drawn = draw();
    return drawn;
}

// Any variant other than 1 or 2 reads the first pair.
const std::array<int, 2>& NumbersLeftOut150(const RoulettePlayerData& record, int variant) {
    return variant == 1   ? record.strategy150NotRandomNumbersB
           : variant == 2 ? record.strategy150NotRandomNumbersC
                          : record.strategy150NotRandomNumbersA;
}

// The cast is sound because the record passed in is not const. Without as_const the call would
// pick this same overload and recurse.
std::array<int, 2>& NumbersLeftOut150(RoulettePlayerData& record, int variant) {
    return const_cast<std::array<int, 2>&>(NumbersLeftOut150(std::as_const(record), variant));
}

bool Randomize(RoulettePlayerData& record, int strategyId, Random& random) {
    if (!IsStrategy(strategyId)) return false;
    const StrategyKind& kind = Kind(strategyId);
    const int variant = DrawingVariant(record, strategyId);
    const std::span<const int> numbers = PatternNumbers(kind.variants.patterns[std::size_t(variant)]);
    switch (kind.drawn) {
    case DrawnNumbers::Three:
        record.strategy666RandomNumbers = DrawThree(numbers, record.strategy666RandomNumbers, random);
        return true;
    // The reference serves as both the pair to avoid and the place for the new one; it is
    // overwritten only after the draw has returned.
    case DrawnNumbers::AllButTwo: {
        std::array<int, 2>& pair = NumbersLeftOut150(record, variant);
        pair = DrawTwoLeftOut(numbers, pair, random);
        return true;
    }
    case DrawnNumbers::None: break;
    }
    return false;
}

// A single -1 is enough to draw the whole set anew. Only the chosen variant is looked at, so
// switching to another variant of 150 can call for a draw again.
bool DrawIfUnset(RoulettePlayerData& record, int strategyId, Random& random) {
    if (!IsStrategy(strategyId) || Kind(strategyId).drawn == DrawnNumbers::None) return false;
    if (!HasUnset(DrawnFor(record, strategyId, DrawingVariant(record, strategyId)))) return false;
    return Randomize(record, strategyId, random);
}

} // namespace Quorvel::Casino::RouletteStrategies
