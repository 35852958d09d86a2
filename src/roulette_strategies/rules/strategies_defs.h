#pragma once

#include "core/defs/record_sizes.h"

#include <array>
#include <cstdint>

/// The thirteen betting strategies: their ids, one table per property, and the limits of the card's sliders.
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

inline constexpr int TOTAL_STRATEGIES = 13;
template <class T>
using PerStrategy = std::array<T, TOTAL_STRATEGIES>;

inline constexpr PerStrategy<const char*> NAME_KEYS{"strategy_name_martingale",
                                                    "strategy_name_reverse_martingale",
                                                    "strategy_name_d_alembert",
                                                    "strategy_name_fibonacci",
                                                    "strategy_name_james_bond",
                                                    "strategy_name_labouchere",
                                                    "strategy_name_reverse_labouchere",
                                                    "strategy_name_insurance",
                                                    "strategy_name_middle",
                                                    "strategy_name_oscars_grind",
                                                    "strategy_name_150",
                                                    "strategy_name_64",
                                                    "strategy_name_666"};
inline constexpr PerStrategy<const char*> INFO_KEYS{"strategy_info_martingale",
                                                    "strategy_info_reverse_martingale",
                                                    "strategy_info_d_alembert",
                                                    "strategy_info_fibonacci",
                                                    "strategy_info_james_bond",
                                                    "strategy_info_labouchere",
                                                    "strategy_info_reverse_labouchere",
                                                    "strategy_info_insurance",
                                                    "strategy_info_middle",
                                                    "strategy_info_oscars_grind",
                                                    "strategy_info_150",
                                                    "strategy_info_64",
                                                    "strategy_info_666"};

/// The bet or the sequence changes from round to round; false for the flat strategies.
inline constexpr PerStrategy<bool> MORE_ROUNDS_STRATEGY{true, true, true, true,  false, true, true,
                                                        true, true, true, false, true,  false};
/// The total of one round's chips at the smallest bet.
inline constexpr PerStrategy<std::int64_t> STRATEGY_MIN_BET{10, 10, 10, 10, 200, 10, 10, 30, 30, 10, 300, 20, 330};
inline constexpr PerStrategy<std::int64_t> STRATEGY_MIN_BALANCE{10, 10, 10, 20, 200, 30, 30, 30, 30, 10, 300, 20, 330};
inline constexpr PerStrategy<int> STRATEGY_WIN_CHANCE_EU{50, 50, 50, 50, 68, 50, 50, 50, 67, 50, 91, 64, 89};
inline constexpr PerStrategy<int> STRATEGY_WIN_CHANCE_US{50, 50, 50, 50, 66, 50, 50, 50, 63, 50, 87, 63, 87};
inline constexpr PerStrategy<int> STRATEGY_VARIANTS_COUNT{6, 6, 6, 6, 1, 6, 6, 2, 2, 6, 3, 3, 1};
/// 1: the first slider sets a fixed bet per spin; 0: a starting bet.
inline constexpr PerStrategy<int> STRATEGY_INFO_TEXT_SLIDER_1{0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 1};
/// 1: the second slider sets a sequence length; 0: a number of spins.
inline constexpr PerStrategy<int> STRATEGY_INFO_TEXT_SLIDER_2{0, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0};

/// The kinds of variant set, as the variant picker knows them.
enum class VariantType { A, B, C, D, E, F, G };
inline constexpr PerStrategy<VariantType> VARIANT_TYPE{
    VariantType::A, VariantType::A, VariantType::A, VariantType::A, VariantType::B, VariantType::A, VariantType::A,
    VariantType::C, VariantType::D, VariantType::A, VariantType::E, VariantType::F, VariantType::G};
/// Which backdrop, badge and win-chance backdrop a card wears.
inline constexpr PerStrategy<int> CATEGORY{0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 3, 1, 2};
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

constexpr bool IsStrategy(int id) {
    return id >= 0 && id < TOTAL_STRATEGIES;
}
/// Fibonacci and the two Labouchères: they last as long as their sequence.
constexpr bool IsSequenceStrategy(int id) {
    return id == STRATEGY_FIBONACCI || id == STRATEGY_LABOUCHERE || id == STRATEGY_REVERSE_LABOUCHERE;
}
/// James Bond, 150 and 666 lay the same bet in every round.
constexpr bool IsFlatStrategy(int id) {
    return IsStrategy(id) && !MORE_ROUNDS_STRATEGY[id];
}
constexpr int WinChance(int id, bool american) {
    return american && STRATEGY_WIN_CHANCE_US[id] >= 1 ? STRATEGY_WIN_CHANCE_US[id] : STRATEGY_WIN_CHANCE_EU[id];
}

} // namespace Quorvel::Casino::StrategiesDefs
