#include "core/time/date_bounds.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace Quorvel::Casino::DateBounds {
namespace {

std::vector<Rule>& Rules() {
    static std::vector<Rule> rules;
    return rules;
}

/// The days of the session statistics and of the highest totals, and the last payment and advert: moments that
/// have been, so never after now.
bool BoundCoreDates(PlayerData& data, std::int64_t now) {
    bool moved = false;
    for (std::int64_t* date :
         {&data.highestTotalLastDate, &data.lastPaymentDate, &data.sessionTimeLastDate, &data.rewardedVideoLastTime})
        moved |= Bound(*date, now, 0);
    return moved;
}

} // namespace

bool Bound(std::int64_t& date, std::int64_t now, std::int64_t span) {
    const std::int64_t latest =
        now > std::numeric_limits<std::int64_t>::max() - span ? std::numeric_limits<std::int64_t>::max() : now + span;
    if (date <= latest) return false;
    date = latest;
    return true;
}

void Add(Rule rule) {
    if (std::ranges::find(Rules(), rule) == Rules().end()) Rules().push_back(rule);
}

bool Apply(PlayerData& data, std::int64_t now) {
    bool moved = BoundCoreDates(data, now);
    for (const Rule rule : Rules()) moved |= rule(data, now);
    return moved;
}

} // namespace Quorvel::Casino::DateBounds
