#pragma once

#include <cstdint>

namespace Quorvel::Casino::Poker {

/// What the seat on turn may do. A bet or a raise is counted as the chips that it adds, the call included.
struct BetLimits {
    std::int64_t bigBlind = 0;
    std::int64_t highestBet = 0;
    std::int64_t bet = 0; // The seat's own, in this round.
    std::int64_t stack = 0;
    /// No more than the stack, and no more than the deepest other seat can match.
    std::int64_t maxBetRaiseValue = 0;

    std::int64_t Owed() const { return highestBet - bet; }
    bool Owes() const { return Owed() > 0; }
    std::int64_t CallAmount() const { return Owed() < stack ? Owed() : stack; }
    /// The next multiple of the big blind above what is owed.
    std::int64_t MinBetRaiseValue() const { return bigBlind * (Owes() ? Owed() / bigBlind + 1 : 1); }
    bool IsBetListAvailable() const { return maxBetRaiseValue > 0 && Owed() < maxBetRaiseValue; }
};

} // namespace Quorvel::Casino::Poker
