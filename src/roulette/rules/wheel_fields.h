#pragma once

#include "core/records/roulette_player_data.h"

#include <tuple>

namespace Quorvel::Casino::Roulette {

/// Where the record keeps one wheel's statistics: the one map from the record to its all-time and session scopes,
/// for those who change the figures and for those who only read them.
///
/// `take` receives each scope as a tuple of references, in the order hits, order, earned, lost, wins, losses,
/// highest win and highest total; then the wheel's last numbers, how many of them count for all time, and how many
/// for the session. A const record gives const references.
template <class Record, class Take>
decltype(auto) TakeWheelFields(Record& r, bool american, Take&& take) {
    if (american)
        return take(std::tie(r.statsNumbersAllTimeUS, r.statsNumbersOrderAllTimeUS, r.statsEarnedAllTimeUS,
                             r.statsLostAllTimeUS, r.statsWinsAllTimeUS, r.statsLossesAllTimeUS,
                             r.statsHighestWinAllTimeUS, r.statsHighestTotalAllTimeUS),
                    std::tie(r.statsNumbersSessionUS, r.statsNumbersOrderSessionUS, r.statsEarnedSessionUS,
                             r.statsLostSessionUS, r.statsWinsSessionUS, r.statsLossesSessionUS,
                             r.statsHighestWinSessionUS, r.statsHighestTotalSessionUS),
                    r.statsLastNumbersUS, r.statsLastNumbersCount[1], r.statsLastNumbersCountSession[1]);
    return take(std::tie(r.statsNumbersAllTimeEU, r.statsNumbersOrderAllTimeEU, r.statsEarnedAllTimeEU,
                         r.statsLostAllTimeEU, r.statsWinsAllTimeEU, r.statsLossesAllTimeEU, r.statsHighestWinAllTimeEU,
                         r.statsHighestTotalAllTimeEU),
                std::tie(r.statsNumbersSessionEU, r.statsNumbersOrderSessionEU, r.statsEarnedSessionEU,
                         r.statsLostSessionEU, r.statsWinsSessionEU, r.statsLossesSessionEU, r.statsHighestWinSessionEU,
                         r.statsHighestTotalSessionEU),
                r.statsLastNumbersEU, r.statsLastNumbersCount[0], r.statsLastNumbersCountSession[0]);
}

} // namespace Quorvel::Casino::Roulette
