#pragma once

#include "core/records/wallet.h"

#include <cstdint>
#include <optional>

namespace Quorvel::Casino {
struct RoulettePlayerData;
} // namespace Quorvel::Casino

/// What a round does to the records. `total` is the player's whole stock of chips, those on the table included.
namespace Quorvel::Casino::Roulette {

/// Too few chips for the smallest bet, or in the tutorial for its chip.
bool IsOutOfChips(const RoulettePlayerData& record, std::int64_t total);

/// Pays or charges the round and marks it as settled, so that whichever save comes next holds all of it or none.
void SettleRound(RoulettePlayerData& record, Wallet wallet, std::int64_t difference);
/// Books a spin that has come back to idle in the statistics: any return counts as a win, and a spin without bets
/// as a loss. `total` is the one after the spin was paid.
void RecordSpin(RoulettePlayerData& record, std::int64_t win, std::int64_t bet, std::int64_t total);
/// What a running strategy makes of a settled round, as the strategies a layer above judge it: true if the run
/// ends with it. `paid` is the round's return, `bet` its stake and `free` the chips beyond the table.
using RunRoundJudge = bool (*)(RoulettePlayerData& record, std::int64_t paid, std::int64_t bet, std::int64_t free);

/// Settles a spin whose number was known when play was cut off, as it would have been on its way back to idle: its
/// number, its loss, its money, its statistics and a running strategy's round. Without one it changes nothing. What
/// it won or lost is kept for the challenges, which are not there yet at a start (`TakeBookedResult`).
void SettlePendingSpin(RoulettePlayerData& record, Wallet wallet, RunRoundJudge endsRun);
/// The net result of a spin that a start booked, which its report to the challenges is still waiting for; taking it
/// clears the mark, so that it is reported once.
std::optional<std::int64_t> TakeBookedResult(RoulettePlayerData& record);
/// Keeps the next start from laying the saved chips again.
void DropSavedTable(RoulettePlayerData& record);

bool CanAffordLastBets(const RoulettePlayerData& record, std::int64_t total);
/// The selected chip, or the one that takes its place once the free balance no longer covers it.
int AffordableChip(const RoulettePlayerData& record, std::int64_t total);

} // namespace Quorvel::Casino::Roulette
