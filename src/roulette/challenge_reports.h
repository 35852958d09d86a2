#pragma once

#include <cstdint>

namespace Quorvel::Casino {
struct RoulettePlayerData;
namespace RouletteTable {
class BetTable;
}
} // namespace Quorvel::Casino

/// What roulette tells the weekly challenges.
namespace Quorvel::Casino::Roulette {

void ReportSpinToChallenges(const RouletteTable::BetTable& bets, const RoulettePlayerData& record, std::int64_t total);
void ReportResultToChallenges(std::int64_t netGain);

} // namespace Quorvel::Casino::Roulette
