#pragma once

#include "core/records/player_data.h"
#include "core/time/ticks.h"

#include <string>

namespace Quorvel::Casino {

/// The texts of countdowns, also known as `Shop::...`. Parts are 0 days, 1 hours, 2 minutes and 3 seconds.
struct CountdownTexts {
    /// "1:02:05" or "1:01:01:01"; with `spaces` "1 : 02 : 05"; with `daysFlag` "1 day 01:01:01".
    static std::string GetTimeString(double timeInSec, bool spaces = false, bool daysFlag = false);
    static int GetPartFromTime(double timeInSec, int type);
    static std::string GetPartFromTimeString(double timeInSec, int type, bool twoDigits);
};

namespace ShopRules {

/// 0 for a date that has passed.
constexpr double SecondsUntil(std::int64_t date, std::int64_t now) {
    return date > now ? double(date - now) / Ticks::PER_SECOND : 0;
}

constexpr std::int64_t TicksOf(int days, int hours, int minutes, int seconds) {
    return days * Ticks::PER_DAY + hours * Ticks::PER_HOUR + minutes * Ticks::PER_MINUTE + seconds * Ticks::PER_SECOND;
}

/// The VIP cards' periods and claims, the free diamond, the advert card, the happy slot and the special offer: none
/// lies further from `now` than its own period. True if one moved.
bool BoundDates(PlayerData& data, std::int64_t now);

} // namespace ShopRules
} // namespace Quorvel::Casino
