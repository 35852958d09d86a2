/*
 * Judges a candidate number against the wheel's recent ones. `DrawSwitches` rolls the stricter
 * rules, which go into the constructor together with the history; `CheckProperRouletteNumber` then
 * draws nothing itself, so its answer for a number stays the same for that object.
 */
#include "roulette/rules/number_rules.h"

#include "engine/base/random.h"
#include "roulette/rules/bets.h"

#include <algorithm>
#include <set>

namespace Quorvel::Casino::Roulette {
namespace {

// A switch is on when a draw from 0 to 99 exceeds its threshold.
constexpr int PROBABILITY_NUMBER_WITH_SAME_VALUE = 90;
constexpr int PROBABILITY_NUMBER_WITH_SAME_VALUE_ZERO = 50;
constexpr int PROBABILITY_NUMBER_WITH_SAME_COLOR = 90;

// With exactly six numbers known, `RepeatsTooOften` already allows a second occurrence, while
// `LengthensColorRun` still uses its sliding limit.
constexpr std::ptrdiff_t SHORT_HISTORY = 6;
constexpr std::ptrdiff_t LONGEST_COLOR_RUN = 6;
constexpr std::ptrdiff_t RECENT_NUMBERS = 8;

/// An empty history gives −1, which counts as black.
int LastNumber(const std::vector<int>& history) {
    return history.empty() ? -1 : history.front();
}

bool HaveSameColor(int a, int b) {
    return Bets::GetNumberColor(a) == Bets::GetNumberColor(b);
}

} // namespace

NumberRules::Switches NumberRules::DrawSwitches(const std::vector<int>& history, Random& random) {
    const auto exceeds = [&random](int threshold) { return random.Range(0, 100) > threshold; };
    const bool afterZero = Bets::GetNumberColor(LastNumber(history)) == Bets::NumberColor::Green;

    Switches switches;
    // The second draw comes before the test of `afterZero`, so it is used up even when the last
    // number was not green. After a green number the switch is on in about 54 of 100 cases: 9 from
    // the first draw and 49 in 100 of the other 91.
    switches.refuseSameValue =
        exceeds(PROBABILITY_NUMBER_WITH_SAME_VALUE) || (exceeds(PROBABILITY_NUMBER_WITH_SAME_VALUE_ZERO) && afterZero);
    switches.refuseSameColor = exceeds(PROBABILITY_NUMBER_WITH_SAME_COLOR);
    return switches;
}

bool NumberRules::CheckProperRouletteNumber(int number) const {
    const int last = LastNumber(m_history);
    if (m_switches.refuseSameValue && number == last) return false;
    if (m_switches.refuseSameColor && HaveSameColor(number, last)) return false;
    return !RepeatsTooOften(number) && !LengthensColorRun(number) && !JoinsRecentRepeat(number);
}

bool NumberRules::RepeatsTooOften(int number) const {
    return std::ranges::count(m_history, number) >= (std::ssize(m_history) < SHORT_HISTORY ? 1 : 2);
}

// The limit grows with the history: 2 for up to four numbers, 3 for five, 4 for six, then 6. A run
// already at the limit refuses its colour, so after six reds in a row a seventh is turned down.
bool NumberRules::LengthensColorRun(int number) const {
    const std::ptrdiff_t known = std::ssize(m_history);
    const std::ptrdiff_t limit = known > SHORT_HISTORY ? LONGEST_COLOR_RUN : std::max<std::ptrdiff_t>(2, 2 * known / 3);
    const auto runEnd = std::ranges::find_if(m_history, [number](int past) { return !HaveSameColor(past, number); });
    return runEnd - m_history.begin() >= limit;
}

// Once any number repeats among the newest eight, all numbers seen there are refused: after 7, 12,
// 7 and five others, 12 is refused too, though it came only once.
bool NumberRules::JoinsRecentRepeat(int number) const {
    const std::ptrdiff_t count = std::min(RECENT_NUMBERS, std::ssize(m_history));
    const std::set<int> recent(m_history.begin(), m_history.begin() + count);
    return recent.contains(number) && std::ssize(recent) < count;
}

} // namespace Quorvel::Casino::Roulette
