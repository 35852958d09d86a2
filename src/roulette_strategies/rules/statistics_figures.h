#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Quorvel::Casino {
struct RoulettePlayerData;
} // namespace Quorvel::Casino

/// What the statistics dialog works out from the roulette record, for one scope at a time.
namespace Quorvel::Casino::RouletteStrategies {

enum class StatsType { TypeAllTimeEU, TypeAllTimeUS, TypeSessionEU, TypeSessionUS };
enum class StatsVariant { VariantRedVsBlack, VariantEvenVsOdd, Variant1To18Vs19To36, VariantHotVsCold };
enum class PercentageVariant { VariantRed, VariantBlack, VariantEven, VariantOdd, Variant1To18, Variant19To36 };
enum class NumberEvenOrOdd { Even, Odd, Zero };
enum class NumberLowOrHigh { Low, High, Zero };
enum class NumberHotOrCold { Hot, Cold, Neutral };

inline constexpr int TOTAL_NUMBERS_EU = 37;
inline constexpr int TOTAL_NUMBERS_US = 38;
inline constexpr int TOTAL_HOT_AND_COLD_NUMBERS = 6;
inline constexpr float MIN_WHEEL_NUMBERS_BAR_WIDTH = 50;
inline constexpr float WHEEL_BAR_LENGTH = 330;
inline constexpr float PAIR_BAR_LENGTH = 256;

constexpr bool IsAmerican(StatsType type) {
    return type == StatsType::TypeAllTimeUS || type == StatsType::TypeSessionUS;
}
constexpr bool IsSession(StatsType type) {
    return type == StatsType::TypeSessionEU || type == StatsType::TypeSessionUS;
}

/// One scope's measures, copied out of the record.
struct ScopeData {
    std::vector<std::int64_t> hits;
    /// Spins since each number came up; −1 never.
    std::vector<int> order;
    std::int64_t earned = 0, lost = 0;
    std::int64_t wins = 0, losses = 0;
    std::int64_t highestWin = 0, highestTotal = 0;
    /// Newest first.
    std::vector<int> lastNumbers;

    static ScopeData Read(const RoulettePlayerData& record, StatsType type);
};

struct Summary {
    std::int64_t earned = 0, lost = 0, balance = 0;
    std::int64_t wins = 0, losses = 0, totalSpins = 0;
    float winRate = 0;
    std::int64_t highestWin = 0, highestTotal = 0;
};

Summary Summarize(const ScopeData& scope);

/// The figures shown at each of the ten steps by which the dialog counts from what it shows to a new scope's: tenths
/// of each difference (a few spins go one a step and then stay), the last step exact, the balance always the
/// earnings less the losses.
std::array<Summary, 10> CountSteps(const Summary& from, const Summary& to);
/// Whether the win rate counts with one decimal, or in whole numbers.
bool WinRateCountsWithDecimals(float start, float target);
std::string WinRateCountText(float shown, bool decimals);
/// A number's hits at `step` of the ten: tenths of the difference, at least one a step, never past the target.
std::int64_t HitsAtStep(std::int64_t from, std::int64_t to, int step);
/// A share at `step` of the ten, the last exact.
float ShareAtStep(float from, float to, int step);

/// Rounded to one decimal, ties to even, as the dialog shows shares.
float RoundOneDecimal(float value);
float RoundWhole(float value);

std::vector<float> WheelNumbersPercentage(const std::vector<std::int64_t>& hits);
/// Clamps the shares to 0..100 in place. A small largest share is stretched to about half the bar.
std::vector<float> WheelNumbersBarWidth(std::vector<float>& percentages);
/// By `PercentageVariant`; each pair shows 100 % together.
std::array<float, 6> LeftPanelPercentage(const std::vector<std::int64_t>& hits);
std::array<float, 6> LeftPanelBarWidth(std::array<float, 6>& percentages);

struct HotAndCold {
    /// Hottest first; empty when nothing came up.
    std::vector<int> hot;
    /// Coldest first; six of them unless the scope has no numbers.
    std::vector<int> cold;
};

HotAndCold SelectHotAndCold(const std::vector<std::int64_t>& hits, const std::vector<int>& order);

NumberEvenOrOdd GetNumberEvenOrOdd(int number);
NumberLowOrHigh GetNumberLowOrHigh(int number);
NumberHotOrCold GetNumberHotOrCold(const HotAndCold& lists, int number);

// Texts. The decimal mark is always ".".

std::string EarnedText(std::int64_t earned);
std::string LostText(std::int64_t lost);
std::string BalanceText(std::int64_t balance);
/// "0", "50", "45.5".
std::string ShortDecimalText(float value);
std::string WheelValueText(float percentage, std::int64_t hits, bool showCount);
/// "48.6%".
std::string PairText(float percentage);

} // namespace Quorvel::Casino::RouletteStrategies
