#pragma once

#include "core/records/player_data.h"

namespace Quorvel::Casino::ShopRules {

/// What the record says of a VIP card at some moment.
struct VipStatus {
    bool bought = false;
    bool claimable = false;
    double periodSeconds = 0;
    double nextClaimSeconds = 0;
};

VipStatus ReadVipCard(const PlayerData& data, int id, std::int64_t now);
/// A paid card that is still marked as bought, although its period is over.
bool HasVipCardRunOut(const PlayerData& data, int id, std::int64_t now);

/// A full period from now, with a claim ready at once.
void StartVipPeriod(PlayerData& data, int id, std::int64_t now);
void EndVipPeriod(PlayerData& data, int id);
/// Spends a free claim if there is one, and sets the date of the next.
void MarkVipClaimed(PlayerData& data, int id, std::int64_t now);

} // namespace Quorvel::Casino::ShopRules
