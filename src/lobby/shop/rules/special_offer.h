#pragma once

#include "core/records/player_data.h"

/// Which of the special offers is today's. A result tells whether the record changed.
namespace Quorvel::Casino::ShopRules {

void SetNextSpecialOfferId(PlayerData& data, std::int64_t date);
/// Moves on by one offer for each whole day since the last change.
bool CatchUpSpecialOffer(PlayerData& data, std::int64_t now);
/// Moves on by one offer, once, from a second before midnight.
bool TurnSpecialOfferAtMidnight(PlayerData& data, std::int64_t now);

} // namespace Quorvel::Casino::ShopRules
