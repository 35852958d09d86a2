/*
 * Covers the small service front ends: adverts, remote values, application events, analytics, the
 * frame rate and the resting places of sliding labels. A test calls a facade and reads back the
 * state or the log lines it leaves. The log switch is static and outlasts a test, so the analytics
 * test saves it and puts it back.
 */
#include "core/facades/my_ads.h"
#include "core/facades/my_analytics.h"
#include "core/facades/my_remote_config.h"
#include "core/facades/notifications.h"
#include "core/facades/rewarded_video_icon_script.h"
#include "core/services/events.h"
#include "core/util/floating_label.h"
#include "core/util/fps_meter.h"
#include "support/game_fixture.h"

#include <numeric>
#include <utility>

namespace Quorvel::Casino {
namespace {

// The services a store build would have stand idle here: they remember what they are told and change nothing else.
class FacadeTest : public GameTest {};

TEST_F(FacadeTest, TheAdvertsOnlyRememberWhatTheyAreTold) {
    Object& canvas = Build([](Object& canvas) {
        Object& game = canvas.AddChild("Game");
        // The icon is the canvas's second child, which is why the test fetches it below as
        // Child(1). Its game is set while the canvas is still being built.
        canvas.AddChild("Icon").Add<RewardedVideoIconScript>().game = &game;
    });
    MyAds& ads = canvas.Add<MyAds>();
    EXPECT_FALSE(ads.closed || ads.success || ads.rewardedVideoAvailability || ads.rewardedVideoFlag);
    ads.OnAdClosed();
    ads.OnAdRewarded();
    ads.OnAvailabilityChanged(true);
    EXPECT_TRUE(ads.closed && ads.success && ads.rewardedVideoAvailability);
    EXPECT_EQ(MyAds::PLACEMENT_NAMES[MyAds::ID_PLACEMENT_LUCKY_TICKET], "lucky_ticket");

    // Nothing answers the rewarded video's message, so a press leaves the total and the records alone.
    RewardedVideoIconScript& icon = canvas.Child(1).Get<RewardedVideoIconScript>();
    const std::int64_t total = The::Data().total;
    icon.PressedRewardedVideoIcon();
    Step();
    EXPECT_EQ(The::Data().total, total);
    EXPECT_TRUE(Ads::ADS_ENABLED && Notifications::NOTIF_ENABLED);
}

TEST_F(FacadeTest, TheRemoteValuesAreTheBuiltInOnes) {
    const MyRemoteConfig config;
    EXPECT_FALSE(config.chips_event || config.first_purchase_bonus || config.config_bool_no_chips_active);
    EXPECT_EQ(config.crosspromo_percentage_blackjack, 50);
    EXPECT_EQ(config.config_double_no_chips_delay, 2);
    EXPECT_EQ(std::accumulate(config.lucky_wheel_chips.begin(), config.lucky_wheel_chips.end(), 0), 10350);
    EXPECT_EQ(config.lucky_ticket_chips, config.lucky_wheel_chips);
    EXPECT_EQ(config.daily_reward_chips.back(), 1000);
    EXPECT_EQ(config.rewarded_video_ads_chips[2], 150);
}

TEST_F(FacadeTest, TheApplicationEventsCarryTheirArguments) {
    Object& canvas = Build();
    std::int64_t before = 0, after = 0;
    Events::GameManager::OnTotalChanged.Connect(canvas, [&](std::int64_t from, std::int64_t to) {
        before = from;
        after = to;
    });
    // The second amount is close to the top of 64 bits and too fine for a double, which would turn
    // it into 9 223 372 036 854 774 784. The arguments have to travel as whole 64-bit numbers.
    Events::GameManager::OnTotalChanged.Raise(5, 9'223'372'036'854'775'000);
    EXPECT_EQ(before, 5);
    EXPECT_EQ(after, 9'223'372'036'854'775'000);
}

TEST_F(FacadeTest, AnalyticsWriteToTheLogOnlyWhenADeveloperAsks) {
    const auto track = [] {
        MyAnalytics::TrackEvent("Time_server_unavailable", "0", 0);
        // Five values go in and four come out in the log line, so "extra" shows that a fifth is
        // dropped.
        const std::array<MyAnalytics::Parameter, 5> values{
            {{"table", "kuwait"}, {"bet", "500"}, {"spins", "3"}, {"win", "0"}, {"extra", "dropped"}}};
        MyAnalytics::TrackCustomEvent("round", values);
        MyAnalytics::TrackPurchase("chips_1", 0.99, "EUR");
        MyAnalytics::TrackFirstStart();
    };
    // The switch lasts for the whole run, so whatever ran before may have left it on.
    const bool logged = std::exchange(Log::LOG_ENABLED, false);
    // Lines logged while the fixture started would spoil the check for silence.
    m_lines.clear();
    track();
    EXPECT_TRUE(m_lines.empty());

    Log::LOG_ENABLED = true;
    track();
    // The switch goes back before the comparison, so a failed check cannot leave it changed for
    // later tests.
    Log::LOG_ENABLED = logged;
    EXPECT_EQ(m_lines,
              (std::vector<std::string>{"EVENT> name:Time_server_unavailable, location:0, value:0",
                                        "EVENT> name:round, table:kuwait, bet:500, spins:3, win:0",
                                        "EVENT> purchase:chips_1, price:0.99, currency:EUR", "EVENT> first start"}));
}

TEST_F(FacadeTest, TheFrameRateIsThisFramesOwn) {
    Build();
    Step();
    EXPECT_NEAR(FPSMeter::GetFPS(), 60, 0.5);
    // Two calls within one frame agree, and the static fps holds the value they gave.
    EXPECT_EQ(FPSMeter::GetFPS(), FPSMeter::GetFPS());
    EXPECT_EQ(FPSMeter::fps, FPSMeter::GetFPS());
}

class SmallScreenFacadeTest : public GameTest {
protected:
    // The size goes to the base constructor, so the game starts on the small screen. At 480 wide
    // the labels hide four widths away, at 1920, where the 1920 screen above uses two widths,
    // 3840.
    SmallScreenFacadeTest() : GameTest({480, 272}) {}
};

TEST_F(FacadeTest, SlidingLabelsRestInTheMiddleAndHideTwoScreensAway) {
    EXPECT_EQ(FloatingLabel::GetCenterPosX(), 0);
    EXPECT_EQ(FloatingLabel::GetRightPosX(), 2 * 1920);
    EXPECT_EQ(FloatingLabel::GetLeftPosX(), -2 * 1920);
}

TEST_F(SmallScreenFacadeTest, OnTheSmallestScreensTheyHideFurtherAway) {
    EXPECT_EQ(FloatingLabel::GetRightPosX(), 4 * 480);
}

} // namespace
} // namespace Quorvel::Casino
