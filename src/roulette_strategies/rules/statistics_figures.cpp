/*
 * Turns the roulette record into the numbers and texts of the statistics dialog. Data starts in
 * `ScopeData::Read`, which copies one scope out, so what follows works on plain vectors without
 * the record. Hit counts become shares and then bar lengths; hits together with `order` give the
 * hot and cold lists. `Summarize` makes the totals, and the step functions interpolate between two
 * sets of figures, landing exactly on the target at step ten. Hit vectors are indexed by wheel
 * number, and the bar-width functions also clamp the shares passed to them.
 */
#include "roulette_strategies/rules/statistics_figures.h"

#include "core/records/roulette_player_data.h"
#include "core/util/format.h"
#include "roulette/rules/bets.h"
#include "roulette/rules/wheel_fields.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Quorvel::Casino::RouletteStrategies {

namespace {

template <class Hits, std::size_t N>
std::vector<std::int64_t> Widen(const std::array<Hits, N>& hits) {
    return {hits.begin(), hits.end()};
}

} // namespace

ScopeData ScopeData::Read(const RoulettePlayerData& record, StatsType type) {
    const bool session = IsSession(type);
    // The callback takes both scopes' fields and picks one at run time; generic parameters let the
    // same body serve either wheel.
    return Roulette::TakeWheelFields(
        record, IsAmerican(type), [session](auto allTime, auto sessionFields, auto& last, int count, int spins) {
            ScopeData scope;
            // The two scopes count their hits in types of their own.
            const auto copy = [&scope](const auto& fields) {
                // Fields are bound by position, so this list must follow the order in which
                // `TakeWheelFields` supplies them; two swapped fields of like type would still
                // compile.
                const auto& [hits, order, earned, lost, wins, losses, highestWin, highestTotal] = fields;
                scope.hits = Widen(hits);
                scope.order = {order.begin(), order.end()};
                scope.earned = earned, scope.lost = lost;
                scope.wins = wins, scope.losses = losses;
                scope.highestWin = highestWin, scope.highestTotal = highestTotal;
            };
            if (session)
                copy(sessionFields);
            else
                copy(allTime);
            // The count comes from the record and is clamped to the array's size, so a negative or
            // oversized value cannot read outside `last`.
            const int shown = session ? spins : count;
            scope.lastNumbers = {last.begin(), last.begin() + std::clamp<int>(shown, 0, int(last.size()))};
            return scope;
        });
}

float RoundOneDecimal(float value) {
    // Scaling is done in double before rounding: 12.25 becomes 122.5, the tie goes to 122, and the
    // result is 12.2.
    return float(std::nearbyint(double(value) * 10.0) / 10.0);
}

float RoundWhole(float value) {
    return float(std::nearbyint(double(value)));
}

Summary Summarize(const ScopeData& scope) {
    Summary summary;
    summary.earned = scope.earned, summary.lost = scope.lost;
    summary.balance = scope.earned - scope.lost;
    summary.wins = scope.wins, summary.losses = scope.losses;
    summary.totalSpins = scope.wins + scope.losses;
    summary.highestWin = scope.highestWin, summary.highestTotal = scope.highestTotal;
    // Without a settled spin the rate stays 0, which avoids a division by zero. With 18 wins and
    // 19 losses, 1800 / 37 gives 48.6.
    if (summary.totalSpins >= 1)
        summary.winRate = RoundOneDecimal(float(scope.wins) * 100.0f / float(summary.totalSpins));
    return summary;
}

// Each share is rounded by itself, so they need not add up to 100: three numbers with one hit each
// get 33.3 apiece. Without hits all shares are 0.
std::vector<float> WheelNumbersPercentage(const std::vector<std::int64_t>& hits) {
    // Added up as reals, since counts that a file holds may together pass any whole number.
    double sum = 0;
    for (std::int64_t count : hits) sum += double(count);
    std::vector<float> shares(hits.size(), 0.0f);
    if (sum <= 0) return shares;
    for (std::size_t i = 0; i < hits.size(); ++i) shares[i] = RoundOneDecimal(float(hits[i]) * 100.0f / float(sum));
    return shares;
}

std::vector<float> WheelNumbersBarWidth(std::vector<float>& percentages) {
    const float largest = percentages.empty() ? 0.0f : *std::ranges::max_element(percentages);
    float scale = 1;
    // A largest share of 5 gives scale 10, so its bar is 50 % of 330, or 165, and a share of 2.4
    // counts as 2 and gets 66. The scale divides by the unrounded share while widths use the
    // rounded one, so 2.6 ends a little above half.
    if (largest > 0 && largest < MIN_WHEEL_NUMBERS_BAR_WIDTH && RoundWhole(largest) > 0)
        scale = MIN_WHEEL_NUMBERS_BAR_WIDTH / largest;
    std::vector<float> widths;
    for (float& share : percentages) {
        share = std::clamp(share, 0.0f, 100.0f);
        const float whole = RoundWhole(share);
        const float width = whole <= 0 ? 0.0f : scale * whole;
        widths.push_back(width / 100.0f * WHEEL_BAR_LENGTH);
    }
    return widths;
}

std::array<float, 6> LeftPanelPercentage(const std::vector<std::int64_t>& hits) {
    std::array<double, 6> sums{}; // Reals, as in the shares above.
    for (int number = 0; number < int(hits.size()); ++number) {
        const Bets::NumberColor color = Bets::GetNumberColor(number);
        const double count = double(hits[number]);
        if (color == Bets::NumberColor::Red) sums[0] += count;
        if (color == Bets::NumberColor::Black) sums[1] += count;
        // Zero and any index above 36 belong to no even, odd, low or high group, so those pairs
        // are shares of the remaining hits only.
        if (number < 1 || number > 36) continue;
        sums[number % 2 == 0 ? 2 : 3] += count;
        sums[number <= 18 ? 4 : 5] += count;
    }
    std::array<float, 6> shares{};
    for (int pair = 0; pair < 3; ++pair) {
        const double a = sums[pair * 2], b = sums[pair * 2 + 1];
        if (a + b > 0) {
            shares[pair * 2] = float(a) * 100.0f / float(a + b);
            shares[pair * 2 + 1] = float(b) * 100.0f / float(a + b);
        }
        float& first = shares[pair * 2];
        float& second = shares[pair * 2 + 1];
        first = RoundOneDecimal(first), second = RoundOneDecimal(second);
        // The second share becomes what the first leaves of 100, absorbing float error in the sum.
        // A pair without hits stays at 0 and 0.
        if (first + second > 0 && first + second != 100.0f) second = 100.0f - first;
    }
    return shares;
}

std::array<float, 6> LeftPanelBarWidth(std::array<float, 6>& percentages) {
    std::array<float, 6> widths{};
    for (std::size_t i = 0; i < percentages.size(); ++i) {
        percentages[i] = std::clamp(percentages[i], 0.0f, 100.0f);
        widths[i] = percentages[i] / 100.0f * PAIR_BAR_LENGTH;
    }
    return widths;
}

// `order` must be at least as long as `hits`, since both are read at the same index. `taken` is
// shared by both lists, so a number found for hot is not found again for cold.
HotAndCold SelectHotAndCold(const std::vector<std::int64_t>& hits, const std::vector<int>& order) {
    // 1. The counts in order, and a search for a number not yet listed that has a count and came up that many spins
    // ago. A record whose orders do not fit its counts ends a search after MAX_SCANS tries, on zero.
    constexpr int MAX_SCANS = 1000;
    HotAndCold lists;
    const int n = int(hits.size());
    std::vector<std::int64_t> sorted = hits;
    std::ranges::sort(sorted);
    std::vector<bool> taken(std::size_t(n), false);
    const auto scan = [&](std::int64_t count, int recency) {
        for (int number = 0; number < n; ++number)
            if (!taken[number] && hits[number] == count && order[number] == recency) return number;
        return -1;
    };

    // 2. Hot: the most hits first, and among equal hits the number that came up last.
    const int positive = int(std::ranges::count_if(sorted, [](std::int64_t count) { return count > 0; }));
    int recency = 0;
    for (int slot = 0; slot < std::min(positive, TOTAL_HOT_AND_COLD_NUMBERS); ++slot) {
        const std::int64_t count = sorted[std::size_t(n - 1 - slot)];
        // Recency restarts only when the count changes; among equal counts the search resumes
        // where the last number was found. Hits {3, 5, 5} with order {2, 4, 0} give hot 2, 1, 0.
        if (slot == 0 || count != sorted[std::size_t(n - slot)]) recency = 0;
        int number = -1;
        for (int scans = 0; scans < MAX_SCANS && (number = scan(count, recency)) < 0; ++scans) ++recency;
        // A failed search leaves −1, which must not index `taken`; zero stands in, even if it is
        // listed already.
        number = std::max(number, 0);
        taken[number] = true;
        lists.hot.push_back(number);
    }

    // 3. Cold: the fewest hits first, and among equal hits those that never came up, then the one unseen longest.
    if (n == 0) return lists;
    const int neverHit = int(std::ranges::count(order, -1));
    const int furthest = std::max(0, order.empty() ? 0 : *std::ranges::max_element(order));
    int misses = 0;
    recency = -1;
    for (int slot = 0; slot < TOTAL_HOT_AND_COLD_NUMBERS; ++slot) {
        // With fewer than six numbers the index stays on the last count; once all are taken,
        // searches fail and zero fills the remaining slots.
        const std::int64_t count = sorted[std::size_t(std::min(slot, n - 1))];
        if (slot == 0 || count != sorted[std::size_t(std::min(slot - 1, n - 1))]) recency = -1, misses = 0;
        int number = -1;
        for (int scans = 0; scans < MAX_SCANS && (number = scan(count, recency)) < 0; ++scans) {
            // Failed searches at −1 are counted up to `neverHit` before recency jumps to
            // `furthest` and walks down. With two never seen and a furthest of 40, the tries run
            // −1, −1, 40, 39 and so on; after 0 comes −1, then 40 again.
            if (misses < neverHit) {
                if (++misses == neverHit) recency = furthest;
            } else {
                recency = recency == -1 ? furthest : recency - 1;
            }
        }
        number = std::max(number, 0);
        taken[number] = true;
        lists.cold.push_back(number);
    }
    return lists;
}

NumberEvenOrOdd GetNumberEvenOrOdd(int number) {
    // Zeros are tested first, because 0 would otherwise pass as even, and as low in the next
    // function.
    if (number == 0 || number == Bets::DOUBLE_ZERO) return NumberEvenOrOdd::Zero;
    return number % 2 == 0 ? NumberEvenOrOdd::Even : NumberEvenOrOdd::Odd;
}

NumberLowOrHigh GetNumberLowOrHigh(int number) {
    if (number == 0 || number == Bets::DOUBLE_ZERO) return NumberLowOrHigh::Zero;
    return number <= 18 ? NumberLowOrHigh::Low : NumberLowOrHigh::High;
}

// Hot is checked first, so it wins if the zero fallback put a number in both lists.
NumberHotOrCold GetNumberHotOrCold(const HotAndCold& lists, int number) {
    if (std::ranges::find(lists.hot, number) != lists.hot.end()) return NumberHotOrCold::Hot;
    if (std::ranges::find(lists.cold, number) != lists.cold.end()) return NumberHotOrCold::Cold;
    return NumberHotOrCold::Neutral;
}

std::string EarnedText(std::int64_t earned) {
    return Format::GetMoney(earned);
}

std::string LostText(std::int64_t lost) {
    return lost < 1 ? "0" : "-" + Format::GetMoney(lost);
}

std::string BalanceText(std::int64_t balance) {
    return balance >= 1 ? "+" + Format::GetMoney(balance) : Format::GetMoney(balance);
}

std::array<Summary, 10> CountSteps(const Summary& from, const Summary& to) {
    constexpr int STEPS = 10;
    const auto tenth = [](std::int64_t a, std::int64_t b) { return (b - a) / STEPS; };
    std::int64_t spinsStep = tenth(from.totalSpins, to.totalSpins);
    // Integer tenths of a difference below ten are 0, so spins move by one instead: from 0 to 4
    // they show 1, 2, 3, 4 and then stay. Money has no such minimum and a small difference appears
    // only at the last step.
    if (spinsStep == 0 && to.totalSpins != from.totalSpins) spinsStep = to.totalSpins > from.totalSpins ? 1 : -1;
    std::array<Summary, STEPS> steps{};
    for (int i = 1; i <= STEPS; ++i) {
        Summary& shown = steps[std::size_t(i - 1)];
        if (i == STEPS) {
            shown = to;
            shown.balance = to.earned - to.lost;
            break;
        }
        shown.earned = from.earned + tenth(from.earned, to.earned) * i;
        shown.lost = from.lost + tenth(from.lost, to.lost) * i;
        // Derived from the two shown amounts, so the three figures agree at every step despite
        // truncated tenths.
        shown.balance = shown.earned - shown.lost;
        shown.highestWin = from.highestWin + tenth(from.highestWin, to.highestWin) * i;
        shown.highestTotal = from.highestTotal + tenth(from.highestTotal, to.highestTotal) * i;
        const std::int64_t spins = from.totalSpins + spinsStep * i;
        shown.totalSpins = spinsStep > 0 ? std::min(spins, to.totalSpins) : std::max(spins, to.totalSpins);
        shown.winRate = from.winRate + (to.winRate - from.winRate) / STEPS * float(i);
        // Wins and losses are not interpolated; they hold the target's values from the first step.
        shown.wins = to.wins, shown.losses = to.losses;
    }
    return steps;
}

std::int64_t HitsAtStep(std::int64_t from, std::int64_t to, int step) {
    // A target of 0 keeps the old count until step ten and then drops at once. Otherwise 10 to 35
    // moves by 2, reaches 28 at step nine and jumps to 35.
    if (step >= 10 || to == 0) return step >= 10 ? to : from;
    std::int64_t each = (to - from) / 10;
    if (each == 0 && to != from) each = to > from ? 1 : -1;
    const std::int64_t shown = from + each * step;
    return each > 0 ? std::min(shown, to) : std::max(shown, to);
}

float ShareAtStep(float from, float to, int step) {
    return step >= 10 ? to : from + (to - from) / 10 * float(step);
}

// The target decides: 50 to 48.6 counts with decimals, 48.6 to 50 in whole numbers.
bool WinRateCountsWithDecimals(float start, float target) {
    const bool whole = RoundWhole(target) == target;
    return !whole && target != start && !(start != 0 && target == 0);
}

std::string WinRateCountText(float shown, bool decimals) {
    char text[32];
    if (decimals)
        std::snprintf(text, sizeof text, "%.1f", double(shown));
    else
        std::snprintf(text, sizeof text, "%d", int(RoundWhole(shown)));
    return Format::GetLocalDecimals(text);
}

std::string ShortDecimalText(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", double(RoundOneDecimal(value)));
    std::string result = text;
    // The suffix is cut before `GetLocalDecimals` runs, as the test relies on the mark still being
    // a point. 50.04 rounds to "50.0" and shows as "50".
    if (result.ends_with(".0")) result.resize(result.size() - 2);
    return Format::GetLocalDecimals(result);
}

std::string WheelValueText(float percentage, std::int64_t hits, bool showCount) {
    if (showCount) return hits < 1 ? "" : std::to_string(hits) + "x";
    // Uses the same rounding as the bar widths, so a share of 0.4 gets neither a label nor a bar.
    const float whole = RoundWhole(percentage);
    return whole == 0 ? "" : Format::GetPercent(whole, 0);
}

std::string PairText(float percentage) {
    return Format::GetPercent(percentage, 1);
}

} // namespace Quorvel::Casino::RouletteStrategies
