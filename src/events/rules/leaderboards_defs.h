#pragma once

#include "core/records/player_data.h"

#include <array>
#include <string_view>
#include <vector>

/// The leaderboards: the player among nine others, by trophies in five filters, over a season of a month.
namespace Quorvel::Casino::EventRules {

struct LeaderboardsDefs {
    static constexpr int TOTAL_PLAYERS_IN_LIST = 10;
    static constexpr float ONE_STEP_IN_LIST = 0.1f;
    static constexpr int ID_FILTER_ALL_GAMES = 0;
    static constexpr int ID_FILTER_ROULETTE = 1;
    static constexpr int ID_FILTER_POKER = 2;
    static constexpr int ID_FILTER_BLACKJACK = 3;
    static constexpr int ID_FILTER_SLOTS = 4;
    static constexpr int TOTAL_FILTER_ITEMS = 5;
    static constexpr int ID_PLAYER = 0;
    static constexpr int TOTAL_AVATARS = 10;
    static constexpr std::array<int, TOTAL_PLAYERS_IN_LIST> PLAYERS_AVATAR_ID{0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    static constexpr std::array<std::string_view, TOTAL_PLAYERS_IN_LIST> PLAYERS_NAME{
        "Lucky Lou", "Marisol", "Big Teo", "Ines K.", "Dragan", "Oksana", "Rafferty", "June Bell", "Kofi", "Sanne"};
    using Trophies = std::array<int, TOTAL_FILTER_ITEMS>;
    static constexpr std::array<Trophies, TOTAL_PLAYERS_IN_LIST> PLAYERS_TROPHIES{{{1234, 400, 250, 584, 1},
                                                                                   {987, 450, 50, 487, 0},
                                                                                   {842, 250, 25, 567, 2},
                                                                                   {711, 11, 580, 120, 2},
                                                                                   {600, 45, 360, 195, 4},
                                                                                   {300, 60, 60, 180, 1},
                                                                                   {150, 5, 20, 125, 6},
                                                                                   {100, 65, 10, 25, 0},
                                                                                   {57, 17, 40, 0, 3},
                                                                                   {12, 3, 1, 8, 1}}};
    static constexpr std::array<Trophies, TOTAL_PLAYERS_IN_LIST> PLAYERS_LAST_TROPHIES{{{200, 20, 2, 178, 0},
                                                                                        {987, 98, 7, 882, 2},
                                                                                        {1234, 123, 12, 1099, 2},
                                                                                        {642, 64, 6, 572, 4},
                                                                                        {400, 40, 4, 356, 1},
                                                                                        {300, 30, 3, 267, 1},
                                                                                        {12, 1, 3, 8, 2},
                                                                                        {57, 5, 50, 2, 1},
                                                                                        {511, 51, 5, 455, 3},
                                                                                        {100, 10, 1, 89, 1}}};
    using Rewards = std::array<std::int64_t, 5>;
    static constexpr Rewards SEASON_REWARDS_ALL_GAMES{5000, 2000, 1000, 500, 100};
    static constexpr Rewards SEASON_REWARDS_ROULETTE{500, 200, 100, 50, 10};
    static constexpr Rewards SEASON_REWARDS_POKER{500, 200, 100, 50, 10};
    static constexpr Rewards SEASON_REWARDS_BLACKJACK{500, 200, 100, 50, 10};
    static constexpr Rewards SEASON_REWARDS_SLOTS{500, 200, 100, 50, 10};

    static const Rewards& SeasonRewards(int filter);
    static float GetStepInList();
};

struct LeaderboardsPlayerItem {
    LeaderboardsPlayerItem(int id, int avatarId, std::string_view name, const LeaderboardsDefs::Trophies& trophies,
                           const LeaderboardsDefs::Trophies& lastTrophies, bool isPlayer)
        : id(id), avatarId(avatarId), name(name), trophies(trophies), lastTrophies(lastTrophies), isPlayer(isPlayer) {}

    int id;
    int avatarId;
    std::string_view name;
    const LeaderboardsDefs::Trophies& trophies;
    const LeaderboardsDefs::Trophies& lastTrophies;
    bool isPlayer;
    /// Places gained in the shown filter since the last season; negative for places lost.
    int rank = 0;
};

std::vector<LeaderboardsPlayerItem> MakePlayers();
/// The ids, most trophies first; equal counts keep the order of the ids.
std::vector<int> SortedIds(const std::vector<LeaderboardsPlayerItem>& players, int filter, bool last);
/// Sets every player's `rank` for the filter, and returns the list in its order.
std::vector<int> RankPlayers(std::vector<LeaderboardsPlayerItem>& players, int filter);
/// 0, 1 and 2 for the first three places, 3 up to place 49, then 4.
int RewardStep(int place);
/// The player's reward for a season: each filter's by its place. `shownStep` is the shown filter's step.
std::int64_t SeasonReward(const std::vector<LeaderboardsPlayerItem>& players, int shownFilter, int& shownStep);

/// The first moment of the month after the one of `now`.
std::int64_t NextSeasonDate(std::int64_t now);
/// The start of the season after the one that ended at `ended`, as the calendar reads `now`: a month's end that
/// another zone reached first is still that month's, and ends no season again.
std::int64_t SeasonAfter(std::int64_t ended, std::int64_t now);
/// "7/26".
std::string SeasonName(std::int64_t now);

} // namespace Quorvel::Casino::EventRules
