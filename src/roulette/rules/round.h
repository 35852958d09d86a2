#pragma once

#include <cstdint>

namespace Quorvel::Casino {
struct RoulettePlayerData;
}

/// What a round does to the records. `total` is the player's whole stock of chips, those on the table included.
namespace Quorvel::Casino::Roulette {

/// Too few chips for the smallest bet, or in the tutorial for its chip.
bool IsOutOfChips(const RoulettePlayerData& record, std::int64_t total);

/// Pays or charges the round and marks it as settled, so that whichever save comes next holds all of it or none.
void SettleRound(RoulettePlayerData& record, std::int64_t& total, std::int64_t difference);
/// Settles a spin whose number was known when play was cut off. Without one it changes nothing.
void SettlePendingSpin(RoulettePlayerData& record, std::int64_t& total);
/// Keeps the next start from laying the saved chips again.
void DropSavedTable(RoulettePlayerData& record);

bool CanAffordLastBets(const RoulettePlayerData& record, std::int64_t total);
/// The selected chip, or the one that takes its place once the free balance no longer covers it.
int AffordableChip(const RoulettePlayerData& record, std::int64_t total);
/// A strategy was left running, and has both the chips and the rounds to go on.
bool CanResumeStrategy(const RoulettePlayerData& record, std::int64_t total);

} // namespace Quorvel::Casino::Roulette
