#pragma once

#include "roulette/rules/round.h"

#include <cstdint>

namespace Quorvel::Casino {
struct RoulettePlayerData;
} // namespace Quorvel::Casino

namespace Quorvel::Casino::Roulette {

/// Readies the record for a new run of the game: settles a spin that was cut off, starts an unfinished tutorial
/// anew, fills in what an older record lacks and begins a session.
void PrepareRecord(RoulettePlayerData& record, Wallet wallet, RunRoundJudge endsRun);

/// Forgets the saved table and the last bet.
void RemoveCurrentAndSavedChips(RoulettePlayerData& record, std::int64_t total);

} // namespace Quorvel::Casino::Roulette
