#pragma once

#include "engine/ui/label.h"
#include "lobby/shop/widgets/fades.h"

// The items of the shop's strip, which is never shown. Their components are on the lobby's object, so that they run.
namespace Quorvel::Casino {

/// Keeps the offer of the day in the record, and writes what comes with it.
class SpecialOfferItem : public Component {
public:
    /// The royal wheels, a spare line and the piggy banks.
    std::array<Ref<Label>, 3> shopSpecialOfferRewardInfo;

private:
    void Start() override;

    Routine WaitingForSpecialOffer();
    Routine UpdateSpecialOffer();
    void SetSpecialOfferRewards();
};

/// The game shows no videos, so the button does nothing.
class RewardedVideoButton : public Component {
public:
    ShopButtonLook look;
    WIRED(Object, shopRewardedVideoBtnWatchVideo);
    WIRED(Object, shopRewardedVideoTime);

    void ShowRewardedVideoBtnWatchVideo(bool instant) { SetRewardedVideo(true, instant); }
    void HideRewardedVideoBtnWatchVideo(bool instant) { SetRewardedVideo(false, instant); }

private:
    void Start() override;

    void SetRewardedVideo(bool ready, bool instant);
};

/// Nothing makes a daily reward ready. The button is dimmed if the game starts without the network clock.
class DailyRewardController : public Component {
public:
    static constexpr int NEW_DAILY_REWARD_HOUR = 11;
    static inline bool dailyRewardReady = false;

    WIRED(Object, shopDailyRewardBtnContent);

    static bool IsDailyRewardReady() { return dailyRewardReady; }

private:
    void Start() override;
};

/// One day's prize. It passes the finger's doings on to `game`.
class DailyRewardItemScript : public Component {
public:
    WIRED(Object, game);
    int id = 0;

    void StartHighlight() { game->Send("StartHighlightDailyRewardItem", id); }
    void StopHighlight() { game->Send("StopHighlightDailyRewardItem", id); }
    void PressedItem() { game->Send("PressedDailyRewardItem", id); }
};

} // namespace Quorvel::Casino
