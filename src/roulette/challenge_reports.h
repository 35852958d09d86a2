#pragma once

#include <cstdint>

/// What the round tells the weekly challenges of its result; the table reports its bets itself.
namespace Quorvel::Casino::Roulette {

void ReportResultToChallenges(std::int64_t netGain);

} // namespace Quorvel::Casino::Roulette
