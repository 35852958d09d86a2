#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Quorvel::Casino {
struct RoulettePlayerData;
} // namespace Quorvel::Casino

namespace Quorvel::Casino::Roulette {

/// A view of one wheel's statistics in the roulette record.
struct WheelStatistics {
    /// The measures that are kept both for all time and for the session.
    template <class Hits>
    struct Scope {
        std::span<Hits> hits;
        /// Spins since each number came up; −1 never.
        std::span<int> order;
        std::int64_t& earned;
        std::int64_t& lost;
        int& wins;
        int& losses;
        std::int64_t& highestWin;
        std::int64_t& highestTotal;
    };

    Scope<std::int64_t> allTime;
    Scope<int> session;
    std::span<int> lastNumbers;
    int& lastNumbersCount;
    int& sessionSpins;

    static WheelStatistics Of(RoulettePlayerData& record, bool american);
    /// The wheel in use.
    static WheelStatistics Of(RoulettePlayerData& record);

    /// The last numbers, newest first.
    std::vector<int> History() const;

    /// Counts the number and puts it at the head of the history.
    void AddNumber(int number);
    void AddEarned(std::int64_t value);
    void AddLost(std::int64_t value);
    void AddWin();
    void AddLoss();
    void RaiseHighestWin(std::int64_t value);
    void RaiseHighestTotal(std::int64_t value);
};

/// Begins a session. A record from before there were statistics gets them, with its old list of numbers.
void InitStatistics(RoulettePlayerData& record);

} // namespace Quorvel::Casino::Roulette
