#pragma once

#include <cstdint>

/// The bet and the buttons that change it.
namespace Quorvel::Casino::Slots {

struct BetLimits {
    std::int64_t minBet = 0;
    std::int64_t maxBet = 0;
};

struct BetButtons {
    bool minus = false;
    bool plus = false;
};

/// Minus while the bet can go down, plus while it can go up within the limit and the chips; neither without chips
/// for the smallest bet.
BetButtons BetButtonsFor(std::int64_t bet, std::int64_t total, BetLimits limits);
/// A bet between the limits that takes all of the chips.
bool IsAllIn(std::int64_t bet, std::int64_t total, BetLimits limits);

std::int64_t BetAfterMinus(std::int64_t bet, BetLimits limits);
/// Never above the limit, nor above the chips.
std::int64_t BetAfterPlus(std::int64_t bet, std::int64_t total, BetLimits limits);
/// The limit, or all the chips if they are fewer.
std::int64_t BetAfterMax(std::int64_t total, BetLimits limits);

/// The step by which a counting label moves each frame: about (to − from) ÷ (duration² ÷ frame time), at least 1.
/// None, for a jump to the end, when the duration or the frame time is 0.
std::int64_t CountStep(std::int64_t from, std::int64_t to, float duration, float frameTime);

/// The jackpot after one of the three parts of a rise: the part's share of the raise, cut to whole chips.
std::int64_t RaisedJackpot(std::int64_t jackpot, float share, std::int64_t raise);

/// Seconds left of the tournament, which ends 20 minutes into the run.
inline constexpr float TOURNAMENT_SECONDS = 1200;
int TournamentSecondsLeft(double runningSeconds);

} // namespace Quorvel::Casino::Slots
