#pragma once

#include <vector>

namespace Quorvel {
class Random;
} // namespace Quorvel

namespace Quorvel::Casino::Roulette {

/// Keeps the wheel from streaks: refuses some numbers in view of the recent ones, so that the ball rolls on. With
/// these rules the wheel is not uniformly random.
class NumberRules {
public:
    /// Stricter rules that hold for about one spin in eleven.
    struct Switches {
        bool refuseSameValue = false;
        bool refuseSameColor = false;
    };

    NumberRules() = default;
    /// `history` holds the wheel's last numbers, newest first.
    NumberRules(std::vector<int> history, Switches switches) : m_history(std::move(history)), m_switches(switches) {}

    static Switches DrawSwitches(const std::vector<int>& history, Random& random);

    /// Whether the number may win now.
    bool CheckProperRouletteNumber(int number) const;

private:
    bool RepeatsTooOften(int number) const;
    bool LengthensColorRun(int number) const;
    bool JoinsRecentRepeat(int number) const;

    std::vector<int> m_history;
    Switches m_switches;
};

} // namespace Quorvel::Casino::Roulette
