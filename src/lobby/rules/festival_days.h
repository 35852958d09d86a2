#pragma once

#include "core/records/player_data.h"
#include "core/time/ticks.h"

#include <algorithm>

namespace Quorvel::Casino::Lobby {

/// The festival is for those who have played on seven days.
inline bool IsFestivalRegular(const PlayerData& data) {
    return std::ranges::count_if(data.highestTotal, [](std::int64_t total) { return total > 0; }) >=
           MainDefs::HIGHEST_TOTAL_DAYS;
}

/// It runs in the first week of each month.
inline bool IsFestivalDay(std::int64_t nowTicks) {
    return Ticks::ToDate(nowTicks).day <= 7;
}

} // namespace Quorvel::Casino::Lobby
