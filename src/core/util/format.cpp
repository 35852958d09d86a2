/*
 * Builds the texts of amounts, countdowns, prices and shares. Countdowns clamp the time left and
 * split it into parts, while prices and shares are first written with a point and then given the
 * language's decimal mark.
 */
#include "core/util/format.h"

#include "core/time/ticks.h"
#include "core/util/money.h"
#include "engine/text/texts.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>

namespace Quorvel::Casino {
namespace {

Ticks::Span TimeLeft(std::int64_t end, std::int64_t now) {
    constexpr std::int64_t zero = 0;
    // Both ends are raised to zero before the subtraction, so it cannot overflow, and the outer
    // max turns a passed end into a length of 0.
    return Ticks::Split(std::max(zero, std::max(zero, end) - std::max(zero, now)));
}

std::string ClockText(std::int64_t hours, int minutes, int seconds) {
    return hours > 0 ? fmt::format("{}:{:02}:{:02}", hours, minutes, seconds)
                     : fmt::format("{}:{:02}", minutes, seconds);
}

} // namespace

std::string Format::GetMoney(std::int64_t value) {
    std::string text = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    // Works from the right, so an inserted space does not shift the places still to come: -1234567
    // gets spaces at 5 and 2. firstDigit keeps -123456 from becoming "- 123 456".
    for (int gap = int(text.size()) - 3; gap > firstDigit; gap -= 3) text.insert(gap, 1, ' ');
    return text;
}

std::string Format::GetTime(float timeInSec) {
    // Written as a negation so that a NaN also reads "0:00".
    if (!(timeInSec > 0)) return "0:00";
    return fmt::format("{}:{:02}", Money::Truncate(timeInSec / 60), Money::Truncate(std::fmod(timeInSec, 60.f)));
}

std::string Format::GetTime(std::int64_t end, std::int64_t now) {
    const Ticks::Span left = TimeLeft(end, now);
    // Days go into the hours: 1 day and 2 hours show as 26.
    return ClockText(std::int64_t{left.days} * 24 + left.hours, left.minutes, left.seconds);
}

std::string Format::GetTime2(std::int64_t end, std::int64_t now) {
    const Ticks::Span left = TimeLeft(end, now);
    if (left.days == 0) return ClockText(left.hours, left.minutes, left.seconds);
    return fmt::format("{} {} {}:{:02}:{:02}", left.days, Localize(left.days == 1 ? "day" : "days"), left.hours,
                       left.minutes, left.seconds);
}

char Format::DecimalSeparator() {
    return Texts::Language() == "en" ? '.' : ',';
}

namespace {

/// `text` with each decimal mark between two digits written as the current language's.
std::string Localized(std::string text) {
    const char mark = Format::DecimalSeparator();
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    // The bounds give every mark looked at a neighbour on both sides, and i + 1 keeps an empty
    // text from wrapping the unsigned size. Numbers must come without thousands marks, since
    // "1,234.5" would become "1,234,5" in German.
    for (std::size_t i = 1; i + 1 < text.size(); ++i)
        if ((text[i] == '.' || text[i] == ',') && digit(text[i - 1]) && digit(text[i + 1])) text[i] = mark;
    return text;
}

} // namespace

std::string Format::GetPrice(float euros) {
    return Localized(fmt::format("{:.2f}", euros)) + " €";
}

std::string Format::GetPercent(double percent, int decimals) {
    // An infinite or undefined share, such as 0 / 0, shows as zero. The clamp below matters
    // because fmt throws on a negative precision.
    if (!std::isfinite(percent)) percent = 0;
    return Localized(fmt::format("{:.{}f}", percent, std::clamp(decimals, 0, 6))) + "%";
}

std::string Format::GetLocalDecimals(std::string_view text) {
    return Localized(std::string(text));
}

std::string Utilities::FormatMoney(double number) {
    // Halves round away from zero, 2.5 to 3 and -2.5 to -3; Truncate then handles NaN and amounts
    // beyond 64 bits.
    return Format::GetMoney(Money::Truncate(std::round(number)));
}

const std::string& Localize(std::string_view key) {
    return Texts::Get(key);
}

} // namespace Quorvel::Casino
