#pragma once

#include "core/records/player_data.h"

/// Which of the special offers is today's. Each function tells whether it changed the record.
namespace Quorvel::Casino::ShopRules {

/// Moves on by one offer for each whole day since the last change.
bool CatchUpSpecialOffer(PlayerData& data, std::int64_t now);
/// Moves on by one offer, once, from a second before midnight.
bool TurnSpecialOfferAtMidnight(PlayerData& data, std::int64_t now);

} // namespace Quorvel::Casino::ShopRules
