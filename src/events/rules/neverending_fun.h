#pragma once

#include "core/records/player_data.h"

#include <array>
#include <string>
#include <vector>

/// The neverending fun: free chips every few minutes during a cycle whose length and reward depend on the player's
/// group, which follows the average session and the payments.
namespace Quorvel::Casino::EventRules {

struct FunDefs {
    enum class GroupAction { Show, Hide, ShowWithMillionairesFestival };
    static constexpr int TOTAL_GROUPS = 7;
    static constexpr int FESTIVAL_GROUP = 6;
    static constexpr std::array<std::int64_t, 2> SESSION_TIME_LIMITS{300, 510};
    static constexpr std::int64_t DEFAULT_REWARD = 3000;
    static constexpr int DEFAULT_DELAY_IN_DAYS = 14;
    static constexpr std::array<int, TOTAL_GROUPS> GROUP_REWARD_MULTIPLIER{0, 2, 3, 1, 1, 1, 1};
    static constexpr std::array<int, TOTAL_GROUPS> GROUP_DURATION_IN_HOURS{0, 24, 24, 3, 3, 24, 6};
    static constexpr std::array<int, TOTAL_GROUPS> GROUP_NEXT_REWARD_DELAY_IN_MINUTES{0, 5, 5, 5, 5, 5, 5};
    static constexpr std::array<int, TOTAL_GROUPS> GROUP_NEXT_CYCLE_START_IN_DAYS{0, 7, 2, 2, 7, 7, 0};
    static constexpr std::array<GroupAction, TOTAL_GROUPS> GROUP_ACTION{GroupAction::Hide,
                                                                        GroupAction::Show,
                                                                        GroupAction::Show,
                                                                        GroupAction::Show,
                                                                        GroupAction::Show,
                                                                        GroupAction::Show,
                                                                        GroupAction::ShowWithMillionairesFestival};
    /// Between a claim and the start of the wait for the next, while the chips fly.
    static constexpr float AFTER_CLAIM_DELAY = 2.75f;
};

int ClampGroup(int group);
std::int64_t FunReward(int group);
/// With the lines that explain it, for the console.
int GetNextPlayerGroup(const PlayerData& data, std::int64_t now, std::vector<std::string>* log = nullptr);
/// "group: 3 > reward 1x3000 for 3h (next cycle starts in 2 days)".
std::string DescribeGroup(int group);

struct FunState {
    enum class Button { Keep, Show, Hide };
    bool active = false;
    /// The next claim must wait; `nextClaim` seconds are left of the wait.
    bool claimed = true;
    double countdown = 0;
    double nextClaim = 0;
    int group = FunDefs::FESTIVAL_GROUP;
    Button button = Button::Keep;
    /// The button shows only while the festival's does.
    bool withFestival = false;
    /// A new cycle began at this check.
    bool started = false;
};

/// The check when the clock can be used. A running cycle resumes from its start, or ends if its time is over. A new
/// one begins with each festival for group 6 and before the first regular date; after that, for groups 1 to 5, at
/// the next cycle's date. The festival's own check must have run before.
FunState CheckFun(PlayerData& data, std::int64_t now, bool festivalShown);
/// A cycle that has run out in play: the next one's date follows the group the player is in now.
void EndFunCycle(PlayerData& data, std::int64_t now);
/// Pays nothing itself: returns the chips. The next claim's time is stored in the same change.
std::int64_t ClaimFun(PlayerData& data, std::int64_t now);

} // namespace Quorvel::Casino::EventRules
