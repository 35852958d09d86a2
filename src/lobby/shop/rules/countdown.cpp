/*
 * Splits a number of seconds into days, hours, minutes and seconds, joins them into countdown
 * texts, and keeps the saved shop dates within reach of the current time.
 */
#include "lobby/shop/rules/countdown.h"

#include "core/time/date_bounds.h"
#include "core/util/format.h"
#include "lobby/shop/rules/shop_offers.h"

#include <algorithm>
#include <fmt/core.h>
#include <limits>

namespace Quorvel::Casino {

// Fractions are dropped, negative times count as 0 and huge ones stop at the largest int. For
// example, 90061 seconds give 1 for each of the four types: 86400 + 3600 + 60 + 1.
int CountdownTexts::GetPartFromTime(double timeInSec, int type) {
    const int seconds = int(std::clamp(timeInSec, 0.0, double(std::numeric_limits<int>::max())));
    switch (type) {
    case 0: return seconds / 86400;
    case 1: return seconds % 86400 / 3600;
    case 2: return seconds % 3600 / 60;
    case 3: return seconds % 60;
    default: return 0;
    }
}

std::string CountdownTexts::GetPartFromTimeString(double timeInSec, int type, bool twoDigits) {
    return fmt::format("{:0{}}", GetPartFromTime(timeInSec, type), twoDigits ? 2 : 1);
}

// Hours get a leading zero only behind a day count: 3725 seconds read "1:02:05", 90061 read
// "1:01:01:01".
std::string CountdownTexts::GetTimeString(double timeInSec, bool spaces, bool daysFlag) {
    const std::string colon = spaces ? " : " : ":";
    const int days = GetPartFromTime(timeInSec, 0);
    std::string text;
    if (days > 0) text = std::to_string(days) + (daysFlag ? " " + Localize(days > 1 ? "days" : "day") + " " : colon);
    return text + GetPartFromTimeString(timeInSec, 1, days > 0) + colon + GetPartFromTimeString(timeInSec, 2, true) +
           colon + GetPartFromTimeString(timeInSec, 3, true);
}

bool ShopRules::BoundDates(PlayerData& data, std::int64_t now) {
    using DateBounds::Bound;
    // Collected with |= and not ||, which would skip the remaining dates once one had moved.
    bool moved = false;
    for (int id = 0; id < RecordSizes::TOTAL_VIP_CARDS; ++id) {
        moved |= Bound(data.vipCardActiveCardCountdownEndDate[id], now, ShopOffers::VIP_CARD_DAYS[id] * Ticks::PER_DAY);
        moved |= Bound(data.vipCardNextClaimCountdownEndDate[id], now,
                       ShopOffers::VIP_CARD_PERIODICITY_IN_HOURS[id] * Ticks::PER_HOUR);
    }
    moved |=
        Bound(data.diamondsRewardNextDate, now, ShopOffers::DIAMONDS_REWARD_FREE_COOLDOWN_IN_HOURS * Ticks::PER_HOUR);
    moved |= Bound(data.chipsRewardNextDate, now, ShopOffers::CHIPS_REWARD_FREE_COOLDOWN_IN_HOURS * Ticks::PER_HOUR);
    // This is the date of a past spin, not of the next one, so it gets no allowance beyond `now`.
    moved |= Bound(data.happySlotLastDate, now, 0);
    // A turn in the day's last second is dated to the next day.
    moved |= Bound(data.specialOfferLastDate, now, Ticks::PER_SECOND);
    return moved;
}

} // namespace Quorvel::Casino
