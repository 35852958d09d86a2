#pragma once

namespace Quorvel {
class Object;
} // namespace Quorvel

namespace Quorvel::Casino::RouletteTable {

/// Adds what must always be true of the bets and the balance, for random play to check.
void AddRouletteInvariants(Object& game);

} // namespace Quorvel::Casino::RouletteTable
