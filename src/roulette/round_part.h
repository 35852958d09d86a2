#pragma once

#include "roulette/records.h"

/// What the table and the strategies, the layers above the round, need of it in nearly every file: the record, the
/// player's chips and the save. The round's components that they call have headers of their own.
namespace Quorvel::Casino::Roulette {

/// Asks for the player's files to be written, and "roulette.dat" right after them, once.
void Save();

} // namespace Quorvel::Casino::Roulette
