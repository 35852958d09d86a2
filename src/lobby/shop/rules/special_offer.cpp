/*
 * Steps the record's special offer around a fixed cycle, by days elapsed or at midnight; both ways
 * end in Advance, which writes the id and its date together.
 */
#include "lobby/shop/rules/special_offer.h"

#include "lobby/shop/rules/shop_defs.h"

#include <algorithm>

namespace Quorvel::Casino::ShopRules {
namespace {

// A negative id means no offer yet and counts as -1, so one step gives offer 0; the remainder
// wraps the last offer back to 0.
void Advance(PlayerData& data, std::int64_t offers, std::int64_t date) {
    data.specialOfferId = int((std::max(data.specialOfferId, -1) + offers) % ShopDefs::TOTAL_SPECIAL_OFFERS);
    data.specialOfferLastDate = date;
}

} // namespace

void SetNextSpecialOfferId(PlayerData& data, std::int64_t date) {
    Advance(data, 1, date);
}

bool CatchUpSpecialOffer(PlayerData& data, std::int64_t now) {
    const std::int64_t days = data.specialOfferId < 0 ? 1 : (now - data.specialOfferLastDate) / Ticks::PER_DAY;
    if (days > 0) Advance(data, days, now);
    return days > 0;
}

bool TurnSpecialOfferAtMidnight(PlayerData& data, std::int64_t now) {
    // At 23:59:59 the added second makes this the coming midnight, which is then stored, so a
    // second call changes nothing.
    const std::int64_t today = Ticks::StartOfDay(now + Ticks::PER_SECOND);
    if (data.specialOfferLastDate >= today) return false;
    // A change in the day's last second is dated to the day that follows.
    SetNextSpecialOfferId(data, std::max(now, today));
    return true;
}

} // namespace Quorvel::Casino::ShopRules
