#include "lobby/shop/rules/countdown.h"

#include "core/util/format.h"

#include <algorithm>
#include <fmt/core.h>
#include <limits>

namespace Quorvel::Casino {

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

std::string CountdownTexts::GetTimeString(double timeInSec, bool spaces, bool daysFlag) {
    const std::string colon = spaces ? " : " : ":";
    const int days = GetPartFromTime(timeInSec, 0);
    std::string text;
    if (days > 0) text = std::to_string(days) + (daysFlag ? " " + Localize(days > 1 ? "days" : "day") + " " : colon);
    return text + GetPartFromTimeString(timeInSec, 1, days > 0) + colon + GetPartFromTimeString(timeInSec, 2, true) +
           colon + GetPartFromTimeString(timeInSec, 3, true);
}

} // namespace Quorvel::Casino
