#pragma once

#include "core/defs/record_sizes.h"
#include "core/records/player_data.h"

#include <array>
#include <optional>
#include <string_view>

/// The casino grand prize: 30 days of loyalty points toward a ladder of three chip prizes.
namespace Quorvel::Casino::EventRules {

struct GrandPrizeDefs {
    static constexpr int TOTAL_PRIZES = RecordSizes::GRAND_PRIZES;
    static constexpr int DURATION_IN_DAYS = 30;
    static constexpr std::array<std::int64_t, TOTAL_PRIZES> LOYALTY_POINTS_LIMITS{150, 450, 1800};
    static constexpr std::int64_t LOYALTY_POINTS_MAX_LIMIT = 2500;
    static constexpr std::array<std::string_view, TOTAL_PRIZES> PRIZE_NAME{"MINOR PRIZE", "MAJOR PRIZE", "GRAND PRIZE"};
    static constexpr std::array<std::int64_t, TOTAL_PRIZES> PRIZE_REWARD{10'000'000, 100'000'000, 1'000'000'000};
    /// After a long absence, and otherwise.
    static constexpr std::array<int, 2> BTN_CLAIM_LOYALTY_POINTS_VALUE{5, 1};
    /// The absence for the higher value, and the wait before the button comes back.
    static constexpr std::array<int, 2> BTN_CLAIM_LOYALTY_POINTS_DELAY_IN_MINUTES{1440, 30};
    static constexpr std::array<float, TOTAL_PRIZES> LIMIT_SIZE{83, 303, 523};
    static constexpr float LIMIT_SIZE_MIN = 5, LIMIT_SIZE_MAX = 606;
    static constexpr bool RESET_REWARDS_AFTER_ALL_CLAIMED = true;
    static constexpr bool RESET_PROGRESS_BAR_AFTER_EVERY_CLAIM = false;
    static constexpr bool RESET_REWARD_AFTER_CLAIM = false;
    static constexpr bool SHOW_ONLY_ONE_CLAIM_BUTTON = true;
};

std::int64_t GrandPrizePoints(const PlayerData& data);
bool IsPrizeClaimable(const PlayerData& data, int prize);
int ClaimablePrizes(const PlayerData& data);
/// The one prize with a claim button: the highest that can be claimed.
std::optional<int> ShownPrize(const PlayerData& data);
bool AllPrizesClaimed(const PlayerData& data);
float GrandPrizeProgressHeight(std::int64_t points);

struct GrandPrizeState {
    bool active = false;
    double countdown = 0;
    /// The points button: whether it can be pressed, and what it gives.
    bool pointsAvailable = false;
    int pointsToClaim = GrandPrizeDefs::BTN_CLAIM_LOYALTY_POINTS_VALUE[0];
};

/// The check when the clock can be used: begins the 30 days, or a new 30 days after they ended (points and prizes
/// stay), finishes a ladder whose reset was cut short, and sets up the points button from the absence.
GrandPrizeState CheckGrandPrize(PlayerData& data, std::int64_t now);
/// Adds points, up to the most that can be held.
void AddGrandPrizePoints(PlayerData& data, std::int64_t value);
/// Marks the prize claimed; true when the ladder is now to start again.
bool MarkPrizeClaimed(PlayerData& data, int prize);
/// The ladder from the bottom, with no points.
void ResetLadder(PlayerData& data);

} // namespace Quorvel::Casino::EventRules
