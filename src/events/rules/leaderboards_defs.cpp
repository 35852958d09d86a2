/*
 * Ranks the fixed table of players by trophies and turns the player's places into a season's
 * reward, with the dates that bound a season. SortedIds is the base: RankPlayers compares its
 * present order with the last season's, and SeasonReward looks up the player in it once for each
 * filter.
 */
#include "events/rules/leaderboards_defs.h"

#include "core/time/ticks.h"
#include "core/util/money.h"

#include <algorithm>
#include <fmt/format.h>

namespace Quorvel::Casino::EventRules {

using Defs = LeaderboardsDefs;

const Defs::Rewards& Defs::SeasonRewards(int filter) {
    switch (filter) {
    case ID_FILTER_ROULETTE: return SEASON_REWARDS_ROULETTE;
    case ID_FILTER_POKER: return SEASON_REWARDS_POKER;
    case ID_FILTER_BLACKJACK: return SEASON_REWARDS_BLACKJACK;
    case ID_FILTER_SLOTS: return SEASON_REWARDS_SLOTS;
    default: return SEASON_REWARDS_ALL_GAMES;
    }
}

float Defs::GetStepInList() {
    if (TOTAL_PLAYERS_IN_LIST == 0) return 0;
    return TOTAL_PLAYERS_IN_LIST == 10 ? ONE_STEP_IN_LIST : ONE_STEP_IN_LIST * float(10 / TOTAL_PLAYERS_IN_LIST);
}

// Each item refers to its trophies in the static tables instead of copying them. With reference
// members the items cannot be assigned, so the vector cannot be sorted in place.
std::vector<LeaderboardsPlayerItem> MakePlayers() {
    std::vector<LeaderboardsPlayerItem> players;
    for (int id = 0; id < Defs::TOTAL_PLAYERS_IN_LIST; ++id)
        players.emplace_back(id, Defs::PLAYERS_AVATAR_ID[id], Defs::PLAYERS_NAME[id], Defs::PLAYERS_TROPHIES[id],
                             Defs::PLAYERS_LAST_TROPHIES[id], id == Defs::ID_PLAYER);
    return players;
}

std::vector<int> SortedIds(const std::vector<LeaderboardsPlayerItem>& players, int filter, bool last) {
    std::vector<std::pair<int, int>> list; // {id, trophies}
    for (const LeaderboardsPlayerItem& player : players) {
        const int trophies = (last ? player.lastTrophies : player.trophies)[filter];
        // Stopping only at a strictly smaller count puts equal ones behind those already listed:
        // in the slots filter players 2 and 3 both have 2 trophies, and 2 stays first.
        auto at = std::ranges::find_if(list, [trophies](const auto& pair) { return pair.second < trophies; });
        list.insert(at, {player.id, trophies});
    }
    std::vector<int> ids;
    for (const auto& pair : list) ids.push_back(pair.first);
    return ids;
}

std::vector<int> RankPlayers(std::vector<LeaderboardsPlayerItem>& players, int filter) {
    const std::vector<int> now = SortedIds(players, filter, false), before = SortedIds(players, filter, true);
    for (int i = 0; i < std::ssize(now); ++i) {
        // Both lists hold the same ids, so the search always finds one. Player 0 leads all games
        // now and was at index 6 before, which gives a rank of 6 - 0 = 6.
        const auto j = std::ranges::find(before, now[i]) - before.begin();
        for (LeaderboardsPlayerItem& player : players)
            if (player.id == now[i]) player.rank = int(j) - i;
    }
    return now;
}

int RewardStep(int place) {
    return place < 3 ? place : place < 50 ? 3 : 4;
}

// With the present tables the player's places are 0, 1, 2, 0 and 5, so the sum is 5000 + 200 + 100
// + 500 + 50 = 5850. `shownStep` is left as it was if `shownFilter` is none of the five.
std::int64_t SeasonReward(const std::vector<LeaderboardsPlayerItem>& players, int shownFilter, int& shownStep) {
    std::int64_t sum = 0;
    for (int filter = 0; filter < Defs::TOTAL_FILTER_ITEMS; ++filter) {
        const std::vector<int> ids = SortedIds(players, filter, false);
        const int place = int(std::ranges::find(ids, Defs::ID_PLAYER) - ids.begin());
        const int step = RewardStep(place);
        sum = Money::Add(sum, Defs::SeasonRewards(filter)[step]);
        if (filter == shownFilter) shownStep = step;
    }
    return sum;
}

std::int64_t NextSeasonDate(std::int64_t now) {
    const Ticks::Date date = Ticks::ToDate(now);
    // In December this passes month 13 and relies on FromDate to carry it into January.
    return Ticks::FromDate({date.year, date.month + 1, 1});
}

std::int64_t SeasonAfter(std::int64_t ended, std::int64_t now) {
    // If a season ended on 1 August and the calendar still reads 31 July, `now` alone would give 1
    // August again; the later moment lies in August and gives 1 September.
    return NextSeasonDate(std::max(now, ended + Ticks::ZONES_APART));
}

std::string SeasonName(std::int64_t now) {
    const Ticks::Date date = Ticks::ToDate(now);
    return fmt::format("{}/{:02}", date.month, date.year % 100);
}

} // namespace Quorvel::Casino::EventRules
