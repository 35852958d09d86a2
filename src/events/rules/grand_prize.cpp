/*
 * Works out the grand prize from the player's record, which is the only state: the points held,
 * the prizes they open and the running period. IsPrizeClaimable compares the points with the
 * limits, and the count and the shown prize both rest on it. MarkPrizeClaimed tells its caller
 * when ResetLadder is due, and CheckGrandPrize brings the period, the ladder and the points button
 * up to date with the clock.
 */
#include "events/rules/grand_prize.h"

#include "core/time/ticks.h"
#include "core/util/money.h"

#include <algorithm>

namespace Quorvel::Casino::EventRules {
namespace {
using Defs = GrandPrizeDefs;
} // namespace

std::int64_t GrandPrizePoints(const PlayerData& data) {
    return std::max<std::int64_t>(data.casinoGrandPrizeCollectedLoyaltyPoints, 0);
}

bool IsPrizeClaimable(const PlayerData& data, int prize) {
    return prize >= 0 && prize < Defs::TOTAL_PRIZES && !data.casinoGrandPrizeClaimed[prize] &&
           GrandPrizePoints(data) >= Defs::LOYALTY_POINTS_LIMITS[prize];
}

int ClaimablePrizes(const PlayerData& data) {
    int count = 0;
    for (int prize = 0; prize < Defs::TOTAL_PRIZES; ++prize) count += IsPrizeClaimable(data, prize);
    return count;
}

// At 500 points with nothing claimed this gives prize 1 (limit 450); once that is claimed, prize 0
// (limit 150) takes its place.
std::optional<int> ShownPrize(const PlayerData& data) {
    for (int prize = Defs::TOTAL_PRIZES - 1; prize >= 0; --prize)
        if (IsPrizeClaimable(data, prize)) return prize;
    return std::nullopt;
}

bool AllPrizesClaimed(const PlayerData& data) {
    return std::ranges::all_of(data.casinoGrandPrizeClaimed, [](bool claimed) { return claimed; });
}

// Runs in straight lines between the heights of the limits. 300 points lie between 150 and 450, so
// the height is 83 + 220 / 300 * 150 = 193. One point already starts from 5, while 0 points give
// 0.
float GrandPrizeProgressHeight(std::int64_t points) {
    const auto& L = Defs::LOYALTY_POINTS_LIMITS;
    const auto& S = Defs::LIMIT_SIZE;
    constexpr int last = Defs::TOTAL_PRIZES - 1;
    constexpr float MIN = Defs::LIMIT_SIZE_MIN, MAX = Defs::LIMIT_SIZE_MAX;
    constexpr std::int64_t TOP = Defs::LOYALTY_POINTS_MAX_LIMIT;
    if (points > TOP) return MAX;
    if (points <= 0) return 0;
    if (points > L[last])
        return std::clamp(S[last] + (MAX - S[last]) / float(TOP - L[last]) * float(points - L[last]), S[last], MAX);
    // Only 1 to 1800 points get here, so the search stops at the last limit at the latest.
    int i = 0;
    while (points > L[i]) ++i;
    const float lower = i == 0 ? MIN : S[i - 1];
    const float upper = i < last ? S[i] : MAX;
    const std::int64_t base = i == 0 ? 0 : L[i - 1];
    return std::clamp(lower + (S[i] - lower) / float(L[i] - base) * float(points - base), lower, upper);
}

GrandPrizeState CheckGrandPrize(PlayerData& data, std::int64_t now) {
    // 1. The prize runs in periods of a fixed number of days; a new one starts when the last is over, and a ladder
    //    climbed to the top starts again.
    GrandPrizeState state;
    const std::int64_t length = Defs::DURATION_IN_DAYS * Ticks::PER_DAY;
    if (data.casinoGrandPrizeStartDate <= 0 || now - data.casinoGrandPrizeStartDate >= length)
        data.casinoGrandPrizeStartDate = now;
    if (AllPrizesClaimed(data)) ResetLadder(data);
    const std::int64_t left = data.casinoGrandPrizeStartDate + length - now;
    state.active = left > 0;
    state.countdown = state.active ? double(left) / Ticks::PER_SECOND : 0;

    // 2. The tokens for coming back: more after a day away than after a short absence, and claimable again once the
    //    player has been away for a while.
    const double away = double(now - data.casinoGrandPrizeLastLoginDate) / Ticks::PER_MINUTE;
    state.pointsToClaim =
        Defs::BTN_CLAIM_LOYALTY_POINTS_VALUE[away > Defs::BTN_CLAIM_LOYALTY_POINTS_DELAY_IN_MINUTES[0] ? 0 : 1];
    if (data.casinoGrandPrizeClaimedLoyaltyPoints && away > Defs::BTN_CLAIM_LOYALTY_POINTS_DELAY_IN_MINUTES[1])
        data.casinoGrandPrizeClaimedLoyaltyPoints = false;
    state.pointsAvailable = !data.casinoGrandPrizeClaimedLoyaltyPoints;
    // This must follow the reading of `away`, which is measured from the old date.
    data.casinoGrandPrizeLastLoginDate = now;
    data.casinoGrandPrizeActive = state.active;
    return state;
}

void AddGrandPrizePoints(PlayerData& data, std::int64_t value) {
    data.casinoGrandPrizeCollectedLoyaltyPoints =
        std::min(Money::Add(data.casinoGrandPrizeCollectedLoyaltyPoints, value), Defs::LOYALTY_POINTS_MAX_LIMIT);
}

// The index is not tested, so it must be 0 to 2. The flags stay set until ResetLadder runs; if the
// caller never gets that far, the next CheckGrandPrize finds all three set and resets the ladder
// itself.
bool MarkPrizeClaimed(PlayerData& data, int prize) {
    data.casinoGrandPrizeClaimed[prize] = true;
    return Defs::RESET_REWARD_AFTER_CLAIM || (Defs::RESET_REWARDS_AFTER_ALL_CLAIMED && AllPrizesClaimed(data));
}

void ResetLadder(PlayerData& data) {
    data.casinoGrandPrizeClaimed = {};
    data.casinoGrandPrizeCollectedLoyaltyPoints = 0;
}

} // namespace Quorvel::Casino::EventRules
