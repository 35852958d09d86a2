#pragma once

#include <cstdint>

namespace Quorvel::Casino {
struct RoulettePlayerData;
} // namespace Quorvel::Casino

namespace Quorvel::Casino::RouletteTable {

class BetTable;

/// Tells the weekly challenges what lies on the table as the wheel starts.
void ReportBetsToChallenges(const BetTable& bets, const RoulettePlayerData& record, std::int64_t total);

} // namespace Quorvel::Casino::RouletteTable
