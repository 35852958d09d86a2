#pragma once

#include "core/flow/run_state.h"
#include "engine/ui/label.h"
#include "lobby/shop/rules/daily_reward_defs.h"
#include "lobby/shop/widgets/fades.h"

// The items of the shop's strip, which is never shown. Their components are on the lobby's object, so that they run.
namespace Quorvel::Casino {

/// Nothing makes a daily reward ready. The button is dimmed once it has had to wait for the network clock.
class DailyRewardController : public Component {
public:
    static constexpr int NEW_DAILY_REWARD_HOUR = 11;
    static inline bool dailyRewardReady = false;
    static inline const bool runStateKept = RunState::Keep(dailyRewardReady);

    WIRED(Object, shopDailyRewardBtnContent);
    WIRED(Object, shopDailyRewardIconNotification);
    /// The prizes a daily reward would hand out, taken from its tables at each setting.
    std::array<int, DailyRewardDefs::TOTAL_DAILY_REWARD_CHIPS> pricesDailyReward{};
    std::array<int, DailyRewardDefs::TOTAL_DR_HAPPY_SLOT_CHIPS> pricesDRHappySlot{};

    static bool IsDailyRewardReady() { return dailyRewardReady; }
    /// The intro also puts the badge away.
    void SetDailyReward(bool intro);
    // With no reward to give, these have nothing to do.
    void CheckDailyReward() {}
    void UpdateDailyReward() {}
    void ClaimDailyReward() {}

private:
    void Start() override { SetDailyReward(true); }

    Routine WaitingForDailyReward();
};

} // namespace Quorvel::Casino
