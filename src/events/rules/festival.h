#pragma once

#include "core/defs/record_sizes.h"
#include "core/records/player_data.h"

#include <array>
#include <optional>
#include <string_view>

/// The millionaires festival: four volumes of gift packs that fill with the chips won in the games.
namespace Quorvel::Casino::EventRules {

struct FestivalPack {
    std::int64_t limit = 0;
    std::string_view limitText;
    int wheels = 0, tickets = 0, diamonds = 0;
    int royalWheels = 0, royalTickets = 0, piggyBanks = 0, vipCards = 0;
    std::int64_t chips = 0;
    std::string_view chipsText;
    /// The player chooses between the pack's chips and all else that it holds.
    bool twoOptions = false;
};

struct FestivalVolume {
    std::string_view name;
    int days;
    int packs;
    std::array<FestivalPack, RecordSizes::FESTIVAL_PACKS> pack;
};

struct FestivalDefs {
    static constexpr int TOTAL_GROUPS = 4;
    static constexpr int MAX_PACKS = RecordSizes::FESTIVAL_PACKS;
    static constexpr float LIMIT_SIZE_MIN = 5, LIMIT_SIZE_MAX = 1335;
    static const std::array<FestivalVolume, TOTAL_GROUPS> VOLUMES;
    /// By pack count 3, 4 and 5: the gifts' x and the bar's width at each limit.
    static const std::array<std::array<float, MAX_PACKS>, 3> GIFTS_POS_X;
    static const std::array<std::array<float, MAX_PACKS>, 3> GIFTS_LIMIT_SIZE;
};

const FestivalVolume& Volume(int volume);
/// From the average of the days' highest totals, one higher for a player who has paid 50 or more.
int ComputeVolume(const PlayerData& data);
/// Stores it in the record when it changed; true then.
bool SetVolume(PlayerData& data);
int SavedVolume(const PlayerData& data);

/// The points as they count: never below 0.
std::int64_t FestivalPoints(const PlayerData& data);
bool IsPackClaimable(const PlayerData& data, int pack);
std::optional<int> FirstClaimablePack(const PlayerData& data);
int ClaimablePacks(const PlayerData& data);
/// The bar's width for these points.
float FestivalProgressWidth(int volume, std::int64_t points);

struct FestivalState {
    bool active = false;
    double countdown = 0; // Seconds.
};

/// The check when the clock can be used: starts a festival never started, or, in a later month than that of one
/// that has ended, a new one from nothing; ends one whose time is up or whose packs are all taken. A festival's month
/// is the one it began in where it began, so a zone further west, where that month has not yet come, gives no second.
FestivalState CheckFestival(PlayerData& data, std::int64_t now);
/// The festival's month no later than the one that the zone furthest east reads at `now`. True if it moved.
bool BoundFestivalMonth(PlayerData& data, std::int64_t now);

/// Adds points (wins in the games); they stop at the largest amount.
void AddFestivalPoints(PlayerData& data, std::int64_t value);

/// Marks the pack claimed. The festival ends with the fifth flag.
void MarkPackClaimed(PlayerData& data, int pack);

} // namespace Quorvel::Casino::EventRules
