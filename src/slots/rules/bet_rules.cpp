/*
 * Works out bets, counting steps, the jackpot and the tournament clock from the arguments alone,
 * storing nothing. The smallest bet is also the step of plus and minus.
 */
#include "slots/rules/bet_rules.h"

#include "core/util/money.h"

#include <algorithm>
#include <cmath>

namespace Quorvel::Casino::Slots {

BetButtons BetButtonsFor(std::int64_t bet, std::int64_t total, BetLimits limits) {
    if (total < limits.minBet) return {};
    return {.minus = bet > limits.minBet, .plus = bet < std::min(limits.maxBet, total)};
}

bool IsAllIn(std::int64_t bet, std::int64_t total, BetLimits limits) {
    return bet > limits.minBet && bet < limits.maxBet && bet >= total;
}

std::int64_t BetAfterMinus(std::int64_t bet, BetLimits limits) {
    return std::max(bet - limits.minBet, limits.minBet);
}

std::int64_t BetAfterPlus(std::int64_t bet, std::int64_t total, BetLimits limits) {
    // With limits of 10 and 100, a bet of 45 and 50 chips, 55 is cut to 50.
    return std::min({Money::Add(bet, limits.minBet), limits.maxBet, total});
}

std::int64_t BetAfterMax(std::int64_t total, BetLimits limits) {
    return std::min(total, limits.maxBet);
}

std::int64_t CountStep(std::int64_t from, std::int64_t to, float duration, float frameTime) {
    if (duration <= 0 || frameTime <= 0) return 0;
    // Counting from 0 to 1000 over 2 seconds at 0.05 a frame gives 80 steps of 12.5, rounded up to
    // 13.
    const double steps = double(duration) / double(frameTime) * double(duration);
    const double step = (double(to) - double(from)) / std::max(steps, 1.0);
    const std::int64_t whole = Money::Truncate(to >= from ? std::ceil(step) : std::floor(step));
    // At least 1 either way, so that a small difference cannot stall the label.
    return to >= from ? std::max<std::int64_t>(whole, 1) : std::min<std::int64_t>(whole, -1);
}

std::int64_t RaisedJackpot(std::int64_t jackpot, float share, std::int64_t raise) {
    return Money::Add(jackpot, Money::Truncate(double(share) * double(raise)));
}

int TournamentSecondsLeft(double runningSeconds) {
    // Part seconds are cut off: after 1199.5 seconds the result is already 0.
    return int(std::clamp(double(TOURNAMENT_SECONDS) - runningSeconds, 0.0, double(TOURNAMENT_SECONDS)));
}

} // namespace Quorvel::Casino::Slots
