#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Quorvel::Casino {

/// Amounts and countdowns as labels show them. A time that has passed reads "0:00".
namespace Format {

/// "-1 234 567".
std::string GetMoney(std::int64_t value);
/// Minutes and seconds: "62:05".
std::string GetTime(float timeInSec);
/// The time from `now` until `end`, both in ticks: "26:03:04", or "5:09" below an hour.
std::string GetTime(std::int64_t end, std::int64_t now);
/// The same with whole days in words: "1 day 2:03:04".
std::string GetTime2(std::int64_t end, std::int64_t now);

/// The decimal mark of the current language: a point in English, a comma in the others.
char DecimalSeparator();
/// A price in euros, two decimals and the sign after a space: "4.99 €", or "4,99 €" in German.
std::string GetPrice(float euros);
/// A share in percent with a fixed count of decimals and the sign close behind: "48.6%", "48,6%", "100%".
std::string GetPercent(double percent, int decimals);
/// A fixed label's decimal mark in the current language, such as a reward's "2,5M": "2.5M" in English.
std::string GetLocalDecimals(std::string_view text);

} // namespace Format

namespace Utilities {

inline std::string FormatMoney(std::int64_t number) {
    return Format::GetMoney(number);
}
inline std::string FormatMoney(int number) {
    return Format::GetMoney(number);
}
/// Rounded to a whole number.
std::string FormatMoney(double number);

} // namespace Utilities

/// The text of a key in the current language.
const std::string& Localize(std::string_view key);

} // namespace Quorvel::Casino
