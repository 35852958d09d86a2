/*
 * Reads and changes the VIP part of the player's record, one card id at a time, with the time
 * passed in by the caller where it matters. Starting a period sets its end date, a claim moves the
 * next claim date on, and ending the period takes the bought mark away.
 */
#include "lobby/shop/rules/vip_cards.h"

#include "lobby/shop/rules/countdown.h"
#include "lobby/shop/rules/shop_offers.h"

namespace Quorvel::Casino::ShopRules {

VipStatus ReadVipCard(const PlayerData& data, int id, std::int64_t now) {
    VipStatus status{.periodSeconds = SecondsUntil(data.vipCardActiveCardCountdownEndDate[id], now),
                     .nextClaimSeconds = SecondsUntil(data.vipCardNextClaimCountdownEndDate[id], now)};
    // Free claims alone make a card count as bought, even with no period running.
    status.bought = status.periodSeconds > 0 || data.vipCardBought[id] || data.vipCardFreeCount[id] > 0;
    status.claimable = status.bought && status.nextClaimSeconds == 0;
    return status;
}

bool HasVipCardRunOut(const PlayerData& data, int id, std::int64_t now) {
    // Card 0 has no paid period and so never runs out.
    return id > 0 && data.vipCardBought[id] && data.vipCardActiveCardCountdownEndDate[id] <= now;
}

void StartVipPeriod(PlayerData& data, int id, std::int64_t now) {
    data.vipCardBought[id] = data.vipCardActive[id] = true;
    data.vipCardActiveCardCountdownEndDate[id] = now + ShopOffers::VIP_CARD_DAYS[id] * Ticks::PER_DAY;
    data.vipCardNextClaimCountdownEndDate[id] = 0;
    data.vipCardSelected = id;
}

void EndVipPeriod(PlayerData& data, int id) {
    // The end date and the free claims stay as they are, so a card with free claims left still
    // reads as bought.
    data.vipCardBought[id] = false;
    data.vipCardSelected = -1;
}

void MarkVipClaimed(PlayerData& data, int id, std::int64_t now) {
    if (data.vipCardFreeCount[id] > 0) --data.vipCardFreeCount[id];
    data.vipCardActive[id] = false;
    data.vipCardNextClaimCountdownEndDate[id] = now + ShopOffers::VIP_CARD_PERIODICITY_IN_HOURS[id] * Ticks::PER_HOUR;
}

} // namespace Quorvel::Casino::ShopRules
