#pragma once

#include "poker/table/rules/seats.h"

namespace Quorvel::Casino::Poker {

/// Stacks, bets and pots together. Only a seat that comes or goes, or the lobby, changes it.
std::int64_t ChipsOnTable(const Table& table);

/// What is wrong with a running table; empty if nothing is.
std::string Audit(const Table& table);

} // namespace Quorvel::Casino::Poker
