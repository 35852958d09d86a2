#pragma once

#include "poker/table/rules/betting.h"

/// What the challenges hear of the player's poker.
namespace Quorvel::Casino::Poker {

/// The blinds have just moved.
void ReportBlind(const Table& table);
/// Also what a fold leaves in the pot goes to the piggy bank.
void ReportAction(const Table& table, const Action& action);
/// The last pot has just been paid.
void ReportHand(const Table& table);

} // namespace Quorvel::Casino::Poker
