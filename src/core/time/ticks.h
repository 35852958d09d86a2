#pragma once

#include <cstdint>

/// Every date in the game is an instant: a count of 100 ns ticks from midnight of 1 January of year 1, UTC. The
/// calendar (dates, days, midnights) reads an instant in the device's time zone, so a countdown from a claim runs the
/// same whatever the zone, and only a boundary of the calendar follows it.
namespace Quorvel::Casino::Ticks {

inline constexpr std::int64_t PER_MILLISECOND = 10'000;
inline constexpr std::int64_t PER_SECOND = 1000 * PER_MILLISECOND;
inline constexpr std::int64_t PER_MINUTE = 60 * PER_SECOND;
inline constexpr std::int64_t PER_HOUR = 60 * PER_MINUTE;
inline constexpr std::int64_t PER_DAY = 24 * PER_HOUR;
/// The most that two zones' clocks lie apart, UTC-12 to UTC+14: one zone's midnight is another's within it.
inline constexpr std::int64_t ZONES_APART = 26 * PER_HOUR;
/// 1 January 1970.
inline constexpr std::int64_t UNIX_EPOCH = 621'355'968'000'000'000;

/// Months and days count from 1.
struct Date {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const Date&) const = default;
};

/// A length of time. Each part carries the sign of the whole.
struct Span {
    int days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};

/// The local date and time of an instant.
Date ToDate(std::int64_t ticks);
/// The instant of a local date and time. A part beyond its range carries over: month 13 is January of the next year.
std::int64_t FromDate(const Date& date);
int DaysInMonth(int year, int month);

constexpr Span Split(std::int64_t length) {
    return {int(length / PER_DAY), int(length / PER_HOUR % 24), int(length / PER_MINUTE % 60),
            int(length / PER_SECOND % 60)};
}
/// The local midnight that begins the instant's day.
std::int64_t StartOfDay(std::int64_t ticks);
bool IsSameDay(std::int64_t a, std::int64_t b);
/// 0 is Sunday, in the local calendar.
int DayOfWeek(std::int64_t ticks);

/// The instant read on the local clock, and back: the local reading's ticks from year 1 as if it were UTC.
std::int64_t ToLocal(std::int64_t ticks);
std::int64_t FromLocal(std::int64_t localTicks);

/// An instant given in milliseconds since 1970 UTC.
constexpr std::int64_t FromUnixMilliseconds(std::int64_t milliseconds) {
    return UNIX_EPOCH + milliseconds * PER_MILLISECOND;
}
/// The device's own clock. Most timers use `NetworkTools::nowTicks` instead.
std::int64_t DeviceNow();

} // namespace Quorvel::Casino::Ticks
