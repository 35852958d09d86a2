/*
 * Picks the label offset for an amount by its size and turns countdown text into label parts.
 */
#include "prizes/rules/result_texts.h"

namespace Quorvel::Casino::Prizes {

float ContentOffset(std::int64_t amount) {
    if (amount >= 1'000'000) return 80;
    if (amount >= 100'000) return 45;
    if (amount >= 10'000) return 20;
    if (amount >= 1'000) return -5;
    if (amount >= 100) return -35;
    return -60;
}

std::string CountdownText(const std::string& s, bool moreThanAnHour, bool editWindow) {
    const bool nearlyOver = s == "0:00:00" || s == "0:00:01" || s == "0:00" || s == "0:01";
    return (moreThanAnHour || editWindow) && nearlyOver ? std::string() : s;
}

// "1:05:09" gives "1", "05", "09", while "5:09" has no hours and gives "0", "5", "09". A text of
// seven characters or more is read as having hours; an empty one, or one without a colon, gives
// zeros.
std::array<std::string, 3> SplitCountdown(const std::string& time, bool moreThanAnHour, bool editWindow) {
    const std::string s = CountdownText(time, moreThanAnHour, editWindow);
    if (s.empty()) return {"0", "00", "00"};
    const std::size_t colon = s.find(':');
    if (colon == std::string::npos || s.size() < 3) return {"0", "00", "00"};
    if (s.size() >= 7) return {s.substr(0, colon), s.substr(colon + 1, 2), s.substr(s.size() - 2)};
    return {"0", s.substr(0, colon), s.substr(s.size() - 2)};
}

} // namespace Quorvel::Casino::Prizes
