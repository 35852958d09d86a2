/*
 * Sets the button's look from the recorded flag at the start, and swaps its watch prompt with its
 * time whenever readiness is shown.
 */
#include "lobby/shop/strip/rewarded_video_button.h"

#include "core/services/the.h"

namespace Quorvel::Casino {

void RewardedVideoButton::SetRewardedVideo() {
    Show(The::Data().rewardedVideoReady, true);
}

void RewardedVideoButton::Show(bool ready, bool instant) {
    const float seconds = instant ? 0 : ShopUi::FADE_SECONDS;
    look.Show(ready, instant);
    ShopUi::Fade(*shopRewardedVideoBtnWatchVideo, ready, seconds);
    ShopUi::Fade(*shopRewardedVideoTime, !ready, seconds);
}

} // namespace Quorvel::Casino
