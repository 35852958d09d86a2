#pragma once

#include "engine/ui/label.h"
#include "lobby/shop/widgets/fades.h"

// On the lobby's object, so that it runs, though the shop's strip that it belongs to is never shown.
namespace Quorvel::Casino {

/// The game shows no videos, so the button does nothing.
class RewardedVideoButton : public Component {
public:
    ShopButtonLook look;
    WIRED(Object, shopRewardedVideoBtnWatchVideo);
    WIRED(Object, shopRewardedVideoTime);

    void SetRewardedVideo();
    void ShowRewardedVideoBtnWatchVideo(bool instant) { Show(true, instant); }
    void HideRewardedVideoBtnWatchVideo(bool instant) { Show(false, instant); }
    void PressedBtnRewardedVideo() {}

private:
    void Start() override { SetRewardedVideo(); }

    void Show(bool ready, bool instant);
};

} // namespace Quorvel::Casino
