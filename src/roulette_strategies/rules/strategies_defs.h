#pragma once

#include "core/defs/record_sizes.h"
#include "core/defs/strategy_count.h"
#include "roulette/rules/bets.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>

/// The betting strategies. Each is one row of `STRATEGIES`: its texts, stakes and chances, the chips of
/// each variant, the rule that moves its bet or its sequence, and what a won round pays on the card's estimate.
/// Placement, the run, the card and the variant picker read the row; the named tables below are its columns.
namespace Quorvel::Casino::StrategiesDefs {

inline constexpr int STRATEGY_MARTINGALE = 0;
inline constexpr int STRATEGY_REVERSE_MARTINGALE = 1;
inline constexpr int STRATEGY_D_ALEMBERT = 2;
inline constexpr int STRATEGY_FIBONACCI = 3;
inline constexpr int STRATEGY_JAMES_BOND = 4;
inline constexpr int STRATEGY_LABOUCHERE = 5;
inline constexpr int STRATEGY_REVERSE_LABOUCHERE = 6;
inline constexpr int STRATEGY_INSURANCE = 7;
inline constexpr int STRATEGY_MIDDLE = 8;
inline constexpr int STRATEGY_OSCARS_GRIND = 9;
inline constexpr int STRATEGY_150 = 10;
inline constexpr int STRATEGY_64 = 11;
inline constexpr int STRATEGY_666 = 12;

/// The record keeps an entry for each strategy in its per-strategy arrays.
inline constexpr int TOTAL_STRATEGIES = RecordSizes::TOTAL_STRATEGIES;
template <class T>
using PerStrategy = std::array<T, TOTAL_STRATEGIES>;

/// One position of a variant and its stake in units of the strategy's bet.
struct PatternStake {
    int position = 0;
    int units = 0;
};

/// Where a variant lays its chips at one unit stake: positions in the order they are laid, then straight numbers of
/// one unit each that the strategy's drawn numbers pick from.
struct Pattern {
    static constexpr int MAX_STAKES = 7;
    static constexpr int MAX_NUMBERS = 12;
    std::array<PatternStake, MAX_STAKES> stakes{};
    int stakeCount = 0;
    std::array<int, MAX_NUMBERS> numbers{};
    int numberCount = 0;

    constexpr Pattern On(int position, int units) const {
        Pattern pattern = *this;
        pattern.stakes[std::size_t(pattern.stakeCount++)] = {position, units};
        return pattern;
    }
    constexpr Pattern Numbers(int first, int last) const {
        Pattern pattern = *this;
        for (int number = first; number <= last; ++number) pattern.numbers[std::size_t(pattern.numberCount++)] = number;
        return pattern;
    }
    template <std::size_t N>
    constexpr Pattern Numbers(const std::array<int, N>& numbers) const {
        Pattern pattern = *this;
        for (int number : numbers) pattern.numbers[std::size_t(pattern.numberCount++)] = number;
        return pattern;
    }
};

inline constexpr int MAX_VARIANTS = 6;

struct VariantSet {
    std::array<Pattern, MAX_VARIANTS> patterns{};
    int count = 0;
};

constexpr VariantSet Variants(std::initializer_list<Pattern> patterns) {
    VariantSet set;
    for (const Pattern& pattern : patterns) set.patterns[std::size_t(set.count++)] = pattern;
    return set;
}

/// Which of a pattern's straight numbers get a chip, and how the variant picker draws them.
enum class DrawnNumbers {
    /// The pattern has no numbers.
    None,
    /// All of them but two drawn for each variant (`strategy150NotRandomNumbers`).
    AllButTwo,
    /// Three drawn from them (`strategy666RandomNumbers`).
    Three,
};

/// How a round-counted strategy's bet moves after a round. The base is the record's `strategyMinBet`, the start its
/// `strategyActualBet`; the card keeps them equal.
enum class BetStep { Keep, ToBase, Double, Triple, PlusStart, LessStartNotBelowStart, PlusBase };

enum class SequenceShape {
    /// base × 1, 1, 2, 3, 5 ...
    Fibonacci,
    /// base × 1, 2, 3 ...
    Rising,
};
/// What a round does to a live sequence.
enum class SequenceStep { DropLastTwo, DropFirstAndLast, AppendSumOfLastTwo, AppendBet };
enum class SequenceBetRule { Last, FirstPlusLast };

/// The rule of a strategy that plays down a sequence of bets instead of a number of spins.
struct SequenceRule {
    SequenceShape shape = SequenceShape::Rising;
    SequenceBetRule bet = SequenceBetRule::FirstPlusLast;
    SequenceStep onWin = SequenceStep::DropFirstAndLast;
    SequenceStep onLoss = SequenceStep::AppendBet;
    /// Which of the record's three live sequences and length settings it keeps: 0 Fibonacci's, 1 Labouchère's,
    /// 2 the reverse Labouchère's.
    int recordSlot = 0;
    /// The repeat cost is counted on the base bet rather than the start.
    bool costOnBase = false;
    /// The card's estimated win plays the sequence built on the base bet rather than the start.
    bool estimateOnBase = false;
};

/// A won round pays bet × `times` / `per` on the card's estimate.
struct EstimatedPayout {
    std::int64_t times = 2;
    std::int64_t per = 1;
};

struct StrategyKind {
    /// Its place in `STRATEGIES`, which is also its place in every per-strategy array of the roulette record.
    int id = -1;
    const char* nameKey = "";
    const char* infoKey = "";
    /// The total of one round's chips at the smallest bet.
    std::int64_t minBet = 0;
    std::int64_t minBalance = 0;
    int winChanceEu = 0;
    int winChanceUs = 0;
    /// Which backdrop, badge and win-chance backdrop the card wears.
    int category = 0;
    /// What the card's hint says of the first slider.
    const char* betHintKey = "strategy_hint_starting_bet";
    VariantSet variants;
    DrawnNumbers drawn = DrawnNumbers::None;
    /// A round-counted strategy's rule; the flat strategies keep their bet both ways.
    BetStep onWin = BetStep::Keep;
    BetStep onLoss = BetStep::Keep;
    std::optional<SequenceRule> sequence;
    EstimatedPayout payout;
    /// Where the card's estimate stops the running bet and win from growing; 0 for nowhere.
    std::int64_t estimateLimit = 0;

    constexpr bool IsFlat() const { return !sequence && onWin == BetStep::Keep && onLoss == BetStep::Keep; }
    /// The pattern of a variant; a strategy with one variant plays it whatever the record holds. None for a variant
    /// the strategy does not have.
    constexpr const Pattern* VariantPattern(int variant) const {
        if (variants.count == 1) return &variants.patterns[0];
        return variant >= 0 && variant < variants.count ? &variants.patterns[std::size_t(variant)] : nullptr;
    }
};

inline constexpr int SIX_LINE_13_TO_18 = Bets::ID_SIX_NUMBERS_1_2_3_4_5_6 + 4;
static_assert(SIX_LINE_13_TO_18 == Bets::PositionCovering(Bets::NumberRun(13, 18)));

/// The black numbers that none of 666's splits covers: its three straight numbers are drawn from them.
inline constexpr std::array<int, 7> POOL_666{4, 6, 15, 22, 24, 33, 35};

namespace Rows {

inline constexpr Pattern LAY{};
inline constexpr VariantSet EVEN_MONEY = Variants(
    {LAY.On(Bets::ID_DOWN_BET_RED, 1), LAY.On(Bets::ID_DOWN_BET_BLACK, 1), LAY.On(Bets::ID_DOWN_BET_EVEN, 1),
     LAY.On(Bets::ID_DOWN_BET_ODD, 1), LAY.On(Bets::ID_DOWN_BET_1_TO_18, 1), LAY.On(Bets::ID_DOWN_BET_19_TO_36, 1)});

inline constexpr SequenceRule FIBONACCI{.shape = SequenceShape::Fibonacci,
                                        .bet = SequenceBetRule::Last,
                                        .onWin = SequenceStep::DropLastTwo,
                                        .onLoss = SequenceStep::AppendSumOfLastTwo,
                                        .recordSlot = 0};
inline constexpr SequenceRule LABOUCHERE{.onWin = SequenceStep::DropFirstAndLast,
                                         .onLoss = SequenceStep::AppendBet,
                                         .recordSlot = 1,
                                         .estimateOnBase = true};
inline constexpr SequenceRule REVERSE_LABOUCHERE{.onWin = SequenceStep::AppendBet,
                                                 .onLoss = SequenceStep::DropFirstAndLast,
                                                 .recordSlot = 2,
                                                 .costOnBase = true,
                                                 .estimateOnBase = true};

using enum BetStep;
using Bets::ID_DOWN_BET_19_TO_36, Bets::ID_DOWN_BET_1_TO_18, Bets::ID_DOWN_BET_RED, Bets::ID_DOWN_BET_BLACK;
using Bets::ID_UP_BET_1ST_12, Bets::ID_UP_BET_2ND_12, Bets::ID_UP_BET_3RD_12;

} // namespace Rows

// clang-format off
inline constexpr PerStrategy<StrategyKind> STRATEGIES{{
    {.id = STRATEGY_MARTINGALE,
     .nameKey = "strategy_name_martingale", .infoKey = "strategy_info_martingale",
     .minBet = 10, .minBalance = 10, .winChanceEu = 50, .winChanceUs = 50,
     .variants = Rows::EVEN_MONEY, .onWin = Rows::ToBase, .onLoss = Rows::Double},

    {.id = STRATEGY_REVERSE_MARTINGALE,
     .nameKey = "strategy_name_reverse_martingale", .infoKey = "strategy_info_reverse_martingale",
     .minBet = 10, .minBalance = 10, .winChanceEu = 50, .winChanceUs = 50,
     .variants = Rows::EVEN_MONEY, .onWin = Rows::Double, .onLoss = Rows::ToBase,
     .estimateLimit = 1'000'000'000'000'000},

    {.id = STRATEGY_D_ALEMBERT,
     .nameKey = "strategy_name_d_alembert", .infoKey = "strategy_info_d_alembert",
     .minBet = 10, .minBalance = 10, .winChanceEu = 50, .winChanceUs = 50,
     .variants = Rows::EVEN_MONEY, .onWin = Rows::LessStartNotBelowStart, .onLoss = Rows::PlusStart},

    {.id = STRATEGY_FIBONACCI,
     .nameKey = "strategy_name_fibonacci", .infoKey = "strategy_info_fibonacci",
     .minBet = 10, .minBalance = 20, .winChanceEu = 50, .winChanceUs = 50,
     .variants = Rows::EVEN_MONEY, .sequence = Rows::FIBONACCI},

    {.id = STRATEGY_JAMES_BOND,
     .nameKey = "strategy_name_james_bond", .infoKey = "strategy_info_james_bond",
     .minBet = 200, .minBalance = 200, .winChanceEu = 68, .winChanceUs = 66,
     .category = 1, .betHintKey = "strategy_hint_bet_per_spin",
     .variants = Variants({Rows::LAY.On(Rows::ID_DOWN_BET_19_TO_36, 14).On(SIX_LINE_13_TO_18, 5).On(0, 1)}),
     .payout = {360, 200}},

    {.id = STRATEGY_LABOUCHERE,
     .nameKey = "strategy_name_labouchere", .infoKey = "strategy_info_labouchere",
     .minBet = 10, .minBalance = 30, .winChanceEu = 50, .winChanceUs = 50,
     .variants = Rows::EVEN_MONEY, .sequence = Rows::LABOUCHERE},

    {.id = STRATEGY_REVERSE_LABOUCHERE,
     .nameKey = "strategy_name_reverse_labouchere", .infoKey = "strategy_info_reverse_labouchere",
     .minBet = 10, .minBalance = 30, .winChanceEu = 50, .winChanceUs = 50,
     .variants = Rows::EVEN_MONEY, .sequence = Rows::REVERSE_LABOUCHERE},

    {.id = STRATEGY_INSURANCE,
     .nameKey = "strategy_name_insurance", .infoKey = "strategy_info_insurance",
     .minBet = 30, .minBalance = 30, .winChanceEu = 50, .winChanceUs = 50,
     .variants = Variants({Rows::LAY.On(Rows::ID_UP_BET_1ST_12, 1).On(Rows::ID_DOWN_BET_1_TO_18, 2),
                           Rows::LAY.On(Rows::ID_UP_BET_3RD_12, 1).On(Rows::ID_DOWN_BET_19_TO_36, 2)}),
     .onLoss = Rows::Double, .payout = {50, 20}},

    {.id = STRATEGY_MIDDLE,
     .nameKey = "strategy_name_middle", .infoKey = "strategy_info_middle",
     .minBet = 30, .minBalance = 30, .winChanceEu = 67, .winChanceUs = 63,
     .category = 1,
     .variants = Variants({Rows::LAY.On(Rows::ID_UP_BET_2ND_12, 1).On(Rows::ID_DOWN_BET_RED, 2),
                           Rows::LAY.On(Rows::ID_UP_BET_2ND_12, 1).On(Rows::ID_DOWN_BET_BLACK, 2)}),
     .onLoss = Rows::Double, .payout = {50, 20}},

    {.id = STRATEGY_OSCARS_GRIND,
     .nameKey = "strategy_name_oscars_grind", .infoKey = "strategy_info_oscars_grind",
     .minBet = 10, .minBalance = 10, .winChanceEu = 50, .winChanceUs = 50,
     .variants = Rows::EVEN_MONEY, .onWin = Rows::PlusBase},

    {.id = STRATEGY_150,
     .nameKey = "strategy_name_150", .infoKey = "strategy_info_150",
     .minBet = 300, .minBalance = 300, .winChanceEu = 91, .winChanceUs = 87,
     .category = 3, .betHintKey = "strategy_hint_bet_per_spin",
     .variants = Variants({Rows::LAY.On(Rows::ID_UP_BET_1ST_12, 10).On(Rows::ID_UP_BET_2ND_12, 10).Numbers(25, 36),
                           Rows::LAY.On(Rows::ID_UP_BET_1ST_12, 10).On(Rows::ID_UP_BET_3RD_12, 10).Numbers(13, 24),
                           Rows::LAY.On(Rows::ID_UP_BET_2ND_12, 10).On(Rows::ID_UP_BET_3RD_12, 10).Numbers(1, 12)}),
     .drawn = DrawnNumbers::AllButTwo, .payout = {360, 300}},

    {.id = STRATEGY_64,
     .nameKey = "strategy_name_64", .infoKey = "strategy_info_64",
     .minBet = 20, .minBalance = 20, .winChanceEu = 64, .winChanceUs = 63,
     .category = 1, .betHintKey = "strategy_hint_bet_per_spin",
     .variants = Variants({Rows::LAY.On(Rows::ID_UP_BET_1ST_12, 1).On(Rows::ID_UP_BET_2ND_12, 1),
                           Rows::LAY.On(Rows::ID_UP_BET_1ST_12, 1).On(Rows::ID_UP_BET_3RD_12, 1),
                           Rows::LAY.On(Rows::ID_UP_BET_2ND_12, 1).On(Rows::ID_UP_BET_3RD_12, 1)}),
     .onWin = Rows::ToBase, .onLoss = Rows::Triple},

    {.id = STRATEGY_666,
     .nameKey = "strategy_name_666", .infoKey = "strategy_info_666",
     .minBet = 330, .minBalance = 330, .winChanceEu = 89, .winChanceUs = 87,
     .category = 2, .betHintKey = "strategy_hint_bet_per_spin",
     .variants = Variants({Rows::LAY.On(Rows::ID_DOWN_BET_RED, 18)
                               .On(Bets::ID_TWO_NUMBERS_VERTICAL_0_2, 2)
                               .On(Bets::PositionCovering(Bets::Numbers({8, 11})), 2)
                               .On(Bets::PositionCovering(Bets::Numbers({10, 13})), 2)
                               .On(Bets::PositionCovering(Bets::Numbers({17, 20})), 2)
                               .On(Bets::PositionCovering(Bets::Numbers({26, 29})), 2)
                               .On(Bets::PositionCovering(Bets::Numbers({28, 31})), 2)
                               .Numbers(POOL_666)}),
     .drawn = DrawnNumbers::Three, .payout = {360, 330}},
}};
// clang-format on

constexpr bool IsStrategy(int id) {
    return id >= 0 && id < TOTAL_STRATEGIES;
}
constexpr const StrategyKind& Kind(int id) {
    return STRATEGIES[std::size_t(id)];
}
/// Fibonacci and the two Labouchères: they last as long as their sequence.
constexpr bool IsSequenceStrategy(int id) {
    return IsStrategy(id) && Kind(id).sequence.has_value();
}
constexpr SequenceShape ShapeOf(int id) {
    return IsSequenceStrategy(id) ? Kind(id).sequence->shape : SequenceShape::Rising;
}
/// James Bond, 150 and 666 lay the same bet in every round.
constexpr bool IsFlatStrategy(int id) {
    return IsStrategy(id) && Kind(id).IsFlat();
}

namespace Columns {
template <class T, class F>
constexpr PerStrategy<T> Of(F column) {
    PerStrategy<T> values{};
    for (int id = 0; id < TOTAL_STRATEGIES; ++id) values[std::size_t(id)] = column(Kind(id));
    return values;
}
} // namespace Columns

// The rows' columns by the names the rest of the game knows them.
inline constexpr PerStrategy<const char*> NAME_KEYS =
    Columns::Of<const char*>([](const StrategyKind& kind) { return kind.nameKey; });
inline constexpr PerStrategy<const char*> INFO_KEYS =
    Columns::Of<const char*>([](const StrategyKind& kind) { return kind.infoKey; });
/// The bet or the sequence changes from round to round; false for the flat strategies.
inline constexpr PerStrategy<bool> MORE_ROUNDS_STRATEGY =
    Columns::Of<bool>([](const StrategyKind& kind) { return !kind.IsFlat(); });
/// The total of one round's chips at the smallest bet.
inline constexpr PerStrategy<std::int64_t> STRATEGY_MIN_BET =
    Columns::Of<std::int64_t>([](const StrategyKind& kind) { return kind.minBet; });
inline constexpr PerStrategy<std::int64_t> STRATEGY_MIN_BALANCE =
    Columns::Of<std::int64_t>([](const StrategyKind& kind) { return kind.minBalance; });
inline constexpr PerStrategy<int> STRATEGY_WIN_CHANCE_EU =
    Columns::Of<int>([](const StrategyKind& kind) { return kind.winChanceEu; });
inline constexpr PerStrategy<int> STRATEGY_WIN_CHANCE_US =
    Columns::Of<int>([](const StrategyKind& kind) { return kind.winChanceUs; });
inline constexpr PerStrategy<int> STRATEGY_VARIANTS_COUNT =
    Columns::Of<int>([](const StrategyKind& kind) { return kind.variants.count; });
/// 1: the first slider sets a fixed bet per spin; 0: a starting bet.
inline constexpr PerStrategy<int> STRATEGY_INFO_TEXT_SLIDER_1 =
    Columns::Of<int>([](const StrategyKind& kind) { return kind.IsFlat() ? 1 : 0; });
/// 1: the second slider sets a sequence length; 0: a number of spins.
inline constexpr PerStrategy<int> STRATEGY_INFO_TEXT_SLIDER_2 =
    Columns::Of<int>([](const StrategyKind& kind) { return kind.sequence ? 1 : 0; });
inline constexpr PerStrategy<int> CATEGORY = Columns::Of<int>([](const StrategyKind& kind) { return kind.category; });
/// The badge of each category.
inline constexpr std::array<const char*, 4> CATEGORY_ICONS{
    "roulette_strategies/category_progression", "roulette_strategies/category_cover",
    "roulette_strategies/category_numbers", "roulette_strategies/category_dozens"};

inline constexpr int MIN_ROUNDS_COUNT = 1;
inline constexpr int MAX_ROUNDS_COUNT = RecordSizes::MAX_ROUNDS_COUNT;
/// Every position's stake is a whole number of these.
inline constexpr std::int64_t MIN_CHIP_VALUE = 10;
inline constexpr int MIN_SEQUENCE_LENGTH = 2;
inline constexpr int MAX_SEQUENCE_LENGTH = RecordSizes::MAX_SEQUENCE_LENGTH;
inline constexpr int DEFAULT_SEQUENCE_LENGTH = 5;
inline constexpr int DEFAULT_BET_PERCENTAGE = 20;
inline constexpr float CONTENT_WIDTH_SIMPLE = 608;
inline constexpr float CONTENT_WIDTH_DETAIL = 1450;

constexpr int WinChance(int id, bool american) {
    return american && STRATEGY_WIN_CHANCE_US[id] >= 1 ? STRATEGY_WIN_CHANCE_US[id] : STRATEGY_WIN_CHANCE_EU[id];
}

/// A row is whole: it stands at its id; every variant of a strategy has the same shape of stakes, so the chips it tells
/// the table to expect do not depend on the variant; its pattern at one unit costs its smallest bet; only a strategy
/// that draws numbers has numbers to draw from;.
constexpr bool RowsAreWhole() {
    for (int id = 0; id < TOTAL_STRATEGIES; ++id) {
        const StrategyKind& kind = Kind(id);
        if (kind.id != id) return false;
        if (kind.variants.count < 1 || kind.minBet <= 0) return false;
        for (int v = 0; v < kind.variants.count; ++v) {
            const Pattern& pattern = kind.variants.patterns[std::size_t(v)];
            const Pattern& first = kind.variants.patterns[0];
            if (pattern.stakeCount != first.stakeCount || pattern.numberCount != first.numberCount) return false;
            if ((pattern.numberCount > 0) != (kind.drawn != DrawnNumbers::None)) return false;
            std::int64_t units = 0;
            for (int s = 0; s < pattern.stakeCount; ++s) {
                if (pattern.stakes[std::size_t(s)].units != first.stakes[std::size_t(s)].units) return false;
                units += pattern.stakes[std::size_t(s)].units;
            }
            const int drawn = kind.drawn == DrawnNumbers::AllButTwo ? pattern.numberCount - 2
                              : kind.drawn == DrawnNumbers::Three   ? 3
                                                                    : 0;
            if ((units + drawn) * MIN_CHIP_VALUE != kind.minBet) return false;
        }
    }
    return true;
}
static_assert(RowsAreWhole());

} // namespace Quorvel::Casino::StrategiesDefs
