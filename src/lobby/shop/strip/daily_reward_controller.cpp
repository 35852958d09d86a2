/*
 * Resets the strip's daily reward, copies its two prize tables and dims the button while the
 * network clock is not ready.
 */
#include "lobby/shop/strip/daily_reward_controller.h"

#include "core/time/network_tools.h"

namespace Quorvel::Casino {

void DailyRewardController::SetDailyReward(bool intro) {
    if (intro) shopDailyRewardIconNotification->SetScale(0).SetActive(false);
    pricesDailyReward = DailyRewardDefs::DAILY_REWARD_CHIPS;
    pricesDRHappySlot = DailyRewardDefs::DR_HAPPY_SLOT_CHIPS;
    RestartRoutine(&DailyRewardController::WaitingForDailyReward);
}

Routine DailyRewardController::WaitingForDailyReward() {
    // When the clock is ready at the first look, the body never runs and the alpha stays
    // untouched.
    while (!NetworkTools::IsReady()) {
        shopDailyRewardBtnContent->SetAlpha(ShopButtonLook::CONTENT_ALPHA_MIN);
        co_await Seconds(0.5f);
    }
}

} // namespace Quorvel::Casino
