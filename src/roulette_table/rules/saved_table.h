#pragma once

#include "roulette_table/rules/bet_table.h"

#include <optional>

namespace Quorvel::Casino::RouletteTable {

/// The record keeps two tables: the bets of the last spin, for Rebet, and the chips that lie now.
enum class SavedTable { Last, Current };

void StoreTable(RoulettePlayerData& record, SavedTable which, const BetTable& table);
/// Nothing if the saved table is damaged or belongs to the other wheel. An all-in chip stakes `total`.
std::optional<BetTable> LoadTable(const RoulettePlayerData& record, SavedTable which, int64_t total);

/// The bets of the last spin; empty unless the balance covers them.
BetTable TableToRebet(const RoulettePlayerData& record, int64_t total);
/// The table to lay when the game starts. What is damaged or no longer affordable is dropped from the record.
BetTable RestoreTable(RoulettePlayerData& record, int64_t total);

} // namespace Quorvel::Casino::RouletteTable
