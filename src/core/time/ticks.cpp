#include "core/time/ticks.h"

#include "engine/device/device.h"

#include <chrono>

namespace Quorvel::Casino::Ticks {

namespace chrono = std::chrono;

Date ToDate(std::int64_t ticks) {
    const Span span = Split(ticks);
    const chrono::year_month_day date{chrono::sys_days(chrono::days(span.days - UNIX_EPOCH / PER_DAY))};
    return {int(date.year()), int(unsigned(date.month())), int(unsigned(date.day())), span.hours, span.minutes,
            span.seconds};
}

std::int64_t FromDate(const Date& date) {
    const chrono::sys_days first = chrono::year(date.year) / chrono::January / 1 + chrono::months(date.month - 1);
    return UNIX_EPOCH + (first.time_since_epoch().count() + date.day - 1) * PER_DAY + date.hour * PER_HOUR +
           date.minute * PER_MINUTE + date.second * PER_SECOND;
}

int DaysInMonth(int year, int month) {
    return int((FromDate({year, month + 1}) - FromDate({year, month})) / PER_DAY);
}

std::int64_t LocalFromUnixMilliseconds(std::int64_t milliseconds) {
    return UNIX_EPOCH + milliseconds * PER_MILLISECOND + Device::UtcOffsetSeconds(milliseconds) * PER_SECOND;
}

std::int64_t DeviceNow() {
    return LocalFromUnixMilliseconds(Device::UtcMilliseconds());
}

std::int64_t DeviceUtcNow() {
    return UNIX_EPOCH + Device::UtcMilliseconds() * PER_MILLISECOND;
}

} // namespace Quorvel::Casino::Ticks
