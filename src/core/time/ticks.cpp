/*
 * Turns instants into local calendar values and back: the zone's offset is added, whole days are
 * counted by plain arithmetic, and the offset is taken off again. The offset is looked up for the
 * moment concerned, so days on either side of a daylight saving change each get their own. Nothing
 * is stored between calls.
 */
#include "core/time/ticks.h"

#include "engine/device/device.h"

#include <chrono>

namespace Quorvel::Casino::Ticks {
namespace chrono = std::chrono;
namespace {

std::int64_t OffsetAt(std::int64_t ticks) {
    return Device::UtcOffsetSeconds((ticks - UNIX_EPOCH) / PER_MILLISECOND) * PER_SECOND;
}

/// Ticks of a date read without a zone.
std::int64_t Civil(const Date& date) {
    // Months are added as a duration and days as a plain count, so {2026, 13} gives 1 January
    // 2027. DaysInMonth needs this for December.
    const chrono::sys_days first = chrono::year(date.year) / chrono::January / 1 + chrono::months(date.month - 1);
    return UNIX_EPOCH + (first.time_since_epoch().count() + date.day - 1) * PER_DAY + date.hour * PER_HOUR +
           date.minute * PER_MINUTE + date.second * PER_SECOND;
}

} // namespace

std::int64_t ToLocal(std::int64_t ticks) {
    return ticks + OffsetAt(ticks);
}

std::int64_t FromLocal(std::int64_t localTicks) {
    // The zone's offset at the instant itself, which a change of daylight saving near it may make another.
    const std::int64_t first = localTicks - OffsetAt(localTicks);
    // With +1 in winter and +2 from 01:00 UTC, local 01:30 on the day of the change first gets +2,
    // which gives 23:30 the day before; the offset there is +1, so the result is 00:30 UTC.
    return localTicks - OffsetAt(first);
}

Date ToDate(std::int64_t ticks) {
    const Span span = Split(ToLocal(ticks));
    const chrono::year_month_day date{chrono::sys_days(chrono::days(span.days - UNIX_EPOCH / PER_DAY))};
    return {int(date.year()), int(unsigned(date.month())), int(unsigned(date.day())), span.hours, span.minutes,
            span.seconds};
}

std::int64_t FromDate(const Date& date) {
    return FromLocal(Civil(date));
}

int DaysInMonth(int year, int month) {
    return int((Civil({year, month + 1}) - Civil({year, month})) / PER_DAY);
}

std::int64_t StartOfDay(std::int64_t ticks) {
    const std::int64_t local = ToLocal(ticks);
    return FromLocal(local - local % PER_DAY);
}

bool IsSameDay(std::int64_t a, std::int64_t b) {
    const std::int64_t first = ToLocal(a), second = ToLocal(b);
    return first - first % PER_DAY == second - second % PER_DAY;
}

int DayOfWeek(std::int64_t ticks) {
    // Day 0, 1 January of year 1, is a Monday, hence the added one: (0 + 1) % 7 = 1.
    return int((ToLocal(ticks) / PER_DAY + 1) % 7);
}

std::int64_t DeviceNow() {
    return FromUnixMilliseconds(Device::UtcMilliseconds());
}

} // namespace Quorvel::Casino::Ticks
