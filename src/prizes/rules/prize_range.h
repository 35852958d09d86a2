#pragma once

#include <algorithm>
#include <utility>

namespace Quorvel::Casino::Prizes {

/// The jackpot, and the least and most chips that a turn can draw besides it: the prizes other than the jackpot's
/// place that have a chance. `chance(place)` and `chips(place)` read the prize table at the level in play.
template <typename Chance, typename Chips>
std::pair<int, int> PrizeRangeOf(int places, int jackpotPlace, int jackpot, Chance chance, Chips chips) {
    std::pair<int, int> range{jackpot, 0};
    for (int place = 0; place < places; ++place) {
        if (place == jackpotPlace || chance(place) <= 0) continue;
        range.first = std::min(range.first, chips(place));
        range.second = std::max(range.second, chips(place));
    }
    return range;
}

} // namespace Quorvel::Casino::Prizes
