#include "core/facades/popup_script.h"
#include "core/services/settings.h"
#include "core/time/believed_clock.h"
#include "core/time/network_tools.h"
#include "core/time/network_tools_roulette.h"
#include "core/time/time_manager_blackjack.h"
#include "core/time/time_request.h"
#include "engine/device/device.h"
#include "support/game_fixture.h"
#include "support/time_zone.h"

#include <chrono>
#include <httplib.h>
#include <thread>

namespace Quorvel::Casino {
namespace {

double SecondsSince(std::int64_t ticks) {
    return double(NetworkTools::nowTicks - ticks) / Ticks::PER_SECOND;
}

using DeviceClockTest = GameTest;

TEST_F(DeviceClockTest, WithNoServiceTheDeviceAnswersUnlessItIsOffline) {
    Run(12);
    EXPECT_TRUE(NetworkTools::IsReady());
    EXPECT_NEAR(SecondsSince(Ticks::FromDate({2026, 7, 15, 12})), 12, 0.1);

    Device::Simulated()->reachable = false;
    Restart();
    Run(6);
    EXPECT_EQ(NetworkTools::nowTicks, 0);
    Device::Simulated()->reachable = true;
    EXPECT_FALSE(NetworkTools::IsReady());
    Run(5);
    EXPECT_TRUE(NetworkTools::IsReady());
}

TEST_F(DeviceClockTest, TheGamesTimeFollowsASleepAtOnceAndNoStepOfTheClock) {
    Run(6);
    ASSERT_TRUE(NetworkTools::IsReady());
    Device::Simulation& device = *Device::Simulated();
    // Ten hours asleep with the game open: the computer's clock and its time since it started run on, the frames
    // do not.
    const std::int64_t before = NetworkTools::nowTicks;
    device.utcMillisecondsAtStart += 36'000'000;
    device.sinceBootMillisecondsAtStart += 36'000'000;
    Run(0.1f);
    EXPECT_NEAR(SecondsSince(before), 36'000.1, 0.05);
    // The clock put a day forward, and a day back: the game's time runs on by the time played alone.
    for (const std::int64_t step : {86'400'000, -2 * 86'400'000}) {
        SCOPED_TRACE(step);
        const std::int64_t was = NetworkTools::nowTicks;
        device.utcMillisecondsAtStart += step;
        Run(12);
        EXPECT_NEAR(SecondsSince(was), 12, 0.05);
    }
    EXPECT_EQ(The::Data().clockBehind, Ticks::PER_DAY);
}

TEST_F(DeviceClockTest, ANetworkLostForAMomentIsReportedGoneAndBackOnceAndTheClockRunsOn) {
    Run(1);
    NetworkTools& tools = *Scenes::FindComponent<NetworkTools>();
    ASSERT_TRUE(tools.INTERNET && NetworkTools::IsReady());
    int lost = 0, back = 0;
    tools.onInternetDisabled = [&lost] { ++lost; };
    tools.onInternetEnabled = [&back] { ++back; };
    const std::int64_t before = NetworkTools::nowTicks;

    Device::Simulated()->reachable = false;
    Run(0.3f);
    EXPECT_FALSE(tools.INTERNET || NetworkTools::IsReady());
    Device::Simulated()->reachable = true;
    Run(0.5f);
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(back, 1);
    EXPECT_EQ(tools.failCount, 0);
    EXPECT_TRUE(NetworkTools::IsReady());
    EXPECT_NEAR(SecondsSince(before), 0.8, 0.05);
}

/// A loopback server that gives every request the same answer.
class NetworkTest : public GameTest {
protected:
    static constexpr int HANG = 0;

    NetworkTest() {
        setenv("no_proxy", "*", 1);
        m_server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            std::unique_lock lock(m_mutex);
            m_targets.push_back(request.target);
            if (m_status == HANG) m_closing.wait(lock, [this] { return m_closed; });
            response.status = m_status == HANG ? 500 : m_status;
            response.set_content(m_body, "text/plain");
        });
        m_address = fmt::format("http://127.0.0.1:{}", m_server.bind_to_any_port("127.0.0.1"));
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) std::this_thread::yield();
    }
    ~NetworkTest() override {
        {
            const std::lock_guard lock(m_mutex);
            m_closed = true;
        }
        m_closing.notify_all();
        Kill();
        m_server.stop();
        m_thread.join();
    }

    void Answer(int status, std::string body = {}) {
        const std::lock_guard lock(m_mutex);
        m_status = status;
        m_body = std::move(body);
    }
    bool WasAsked(std::string_view target) {
        const std::lock_guard lock(m_mutex);
        return std::ranges::find(m_targets, target) != m_targets.end();
    }
    /// On a computer started again, so that the service's first answer is the clock's word.
    void UseTimeService() {
        Settings::Set(Settings::TIME_SERVICE, m_address);
        ++Device::Simulated()->bootId;
        Restart();
        ASSERT_TRUE(RunUntil(NetworkTools::IsClockValid));
    }
    void AwaitNextRequest() {
        bool done = false;
        Scenes::FindComponent<NetworkTools>()->onTimeReceived = [&done] { done = true; };
        ASSERT_TRUE(RunUntil([&done] { return done; }, 40));
    }

    std::string m_address;

private:
    std::mutex m_mutex;
    std::condition_variable m_closing;
    bool m_closed = false;
    int m_status = 200;
    std::string m_body = " 1784200000000\n";
    std::vector<std::string> m_targets;
    httplib::Server m_server;
    std::thread m_thread;
};

constexpr std::int64_t ANSWERED = Ticks::UNIX_EPOCH + 1'784'200'000 * Ticks::PER_SECOND;

TEST_F(NetworkTest, TheClockTakesGoodAnswersAndRunsOnThroughBadOnes) {
    UseTimeService();
    EXPECT_TRUE(WasAsked("/currenttime"));
    EXPECT_NEAR(SecondsSince(ANSWERED), 0, 0.1);

    for (const auto& [status, body] : {std::pair{200, "soon"},
                                       {200, ""},
                                       {200, "0"},
                                       {200, "404"},
                                       {200, "-1700000000000"},
                                       {200, "1800000000000x"},
                                       {500, "1800000000000"},
                                       {200, "9223372036854775807"},
                                       // 2005 and 3000.
                                       {200, "1120000000000"},
                                       {200, "32503680000000"},
                                       {200, "99999999999999999999999"}}) {
        SCOPED_TRACE(body);
        const std::int64_t before = NetworkTools::nowTicks;
        Answer(status, body);
        AwaitNextRequest();
        EXPECT_GT(SecondsSince(before), 4.9);
        EXPECT_LT(SecondsSince(before), 36);
    }
    EXPECT_TRUE(The::Preferences().timeServerAvailableFlag);

    // Two days on within this start of the computer: the clock is noted that far ahead, and the game runs on.
    Scenes::FindComponent<NetworkTools>()->daysShift = 2;
    Answer(200, "1784200000000");
    const std::int64_t before = NetworkTools::nowTicks;
    AwaitNextRequest();
    EXPECT_LT(SecondsSince(before), 36);
    EXPECT_NEAR(double(The::Data().clockAhead - 2 * Ticks::PER_DAY) / Ticks::PER_SECOND, -SecondsSince(ANSWERED), 0.1);
}

TEST(TimeAnswerTest, AnAnswerIsBelievedFromTheGamesYearForFiftyYearsWhateverTheComputersClock) {
    constexpr std::int64_t DAY = 24 * 3600 * 1000LL, DEVICE = 1'784'116'800'000; // 2026-07-15T12:00:00Z
    constexpr std::int64_t EARLIEST = TimeRequest::EARLIEST_MILLISECONDS, LATEST = TimeRequest::LATEST_MILLISECONDS;
    for (const auto& [answer, believed] : {std::pair{DEVICE, true},
                                           {DEVICE - 400 * DAY, false}, // 2025
                                           {EARLIEST, true},
                                           {EARLIEST - 1, false},
                                           {DEVICE + 365 * DAY, true},
                                           {LATEST - 1, true},
                                           {LATEST, false},
                                           {32'503'680'000'000, false}}) { // 3000
        SCOPED_TRACE(answer);
        EXPECT_EQ(TimeRequest::IsBelievable(answer), believed);
    }
}

/// The game's time after each reading of a clock that starts at 0 and then reads each step from its last reading.
std::vector<std::int64_t> Believed(std::initializer_list<std::int64_t> steps) {
    BelievedClock clock;
    std::int64_t reading = 0;
    std::vector<std::int64_t> reached;
    for (const std::int64_t step : steps) {
        clock.Take(reading += step);
        reached.push_back(clock.reached);
    }
    return reached;
}

/// The same, where each reading comes with the honest time since the last one.
std::vector<std::int64_t> BelievedKnowingTheTime(std::initializer_list<std::pair<std::int64_t, std::int64_t>> steps) {
    BelievedClock clock;
    std::int64_t reading = 0;
    std::vector<std::int64_t> reached;
    for (const auto& [step, honest] : steps) {
        clock.Take(reading += step, honest);
        reached.push_back(clock.reached);
    }
    return reached;
}

TEST(BelievedClockTest, WithinOneStartOfTheComputerTheGameRunsOnByItsTimeSinceThenWhateverTheClockSteps) {
    constexpr std::int64_t M = Ticks::PER_MINUTE, H = Ticks::PER_HOUR, D = Ticks::PER_DAY;
    constexpr std::int64_t T = Ticks::UNIX_EPOCH + 20'000 * D;
    using Steps = std::vector<std::int64_t>;
    for (const auto& [what, taken, reached] : {
             // Ahead three days, put right, then a day away: the day counts.
             std::tuple{"ahead, right, a day away", BelievedKnowingTheTime({{T, 0}, {3 * D, 0}, {-3 * D, 0}, {D, D}}),
                        Steps{T, T, T, T + D}},
             // Behind three days, then a day less behind twenty minutes on: only the twenty minutes count.
             {"behind, by less", BelievedKnowingTheTime({{T, 0}, {-3 * D, 0}, {D, 20 * M}}), Steps{T, T, T + 20 * M}},
             {"behind, right", BelievedKnowingTheTime({{T, 0}, {-3 * D, 0}, {3 * D + 20 * M, 20 * M}}),
              Steps{T, T, T + 20 * M}},
             // Put a day forward in an hour, or eight hours behind at the start and put right a minute later: only
             // the hour and the minute count.
             {"forward", BelievedKnowingTheTime({{T, 0}, {D, 60 * M}}), Steps{T, T + H}},
             {"put right", BelievedKnowingTheTime({{T, 0}, {8 * H + M, M}, {10 * M, 10 * M}}),
              Steps{T, T + M, T + 11 * M}},
         }) {
        SCOPED_TRACE(what);
        EXPECT_EQ(taken, reached);
    }
}

TEST(BelievedClockTest, AStepForwardWithinOneStartOfTheComputerIsFollowedOnlyAcrossItsNextStart) {
    constexpr std::int64_t M = Ticks::PER_MINUTE, H = Ticks::PER_HOUR, T = Ticks::UNIX_EPOCH + 20'000 * Ticks::PER_DAY;
    // Eight hours behind at the computer's start, put right a minute later, the game's time a minute on.
    BelievedClock clock{.reached = T};
    clock.Take(T + 8 * H + M, M);
    EXPECT_EQ(clock.reached, T + M);
    EXPECT_EQ(clock.ahead, 8 * H);
    // Started again two hours on, and eight hours behind once more: the game goes on from the clock's last word,
    // which the two hours' reading lies behind.
    clock.Take(T + 2 * H + 2 * M);
    EXPECT_EQ(clock.reached, T + 8 * H + M);
    EXPECT_EQ(clock.behind, 6 * H - M);
    EXPECT_EQ(clock.ahead, 0);
    // Put right, within that start: nothing moves but the minute.
    clock.Take(T + 10 * H + 3 * M, M);
    EXPECT_EQ(clock.reached, T + 8 * H + 2 * M);
    EXPECT_EQ(clock.behind, 0);
    EXPECT_EQ(clock.ahead, 2 * H + M);
}

TEST(BelievedClockTest, TheClocksJitterNeverRunsTheGamesTimeBack) {
    constexpr std::int64_t T = Ticks::UNIX_EPOCH + 20'000 * Ticks::PER_DAY, LESS = BelievedClock::JITTER * 9 / 10;
    for (const bool knowing : {false, true}) {
        SCOPED_TRACE(knowing ? "knowing the time between" : "across a start of the computer");
        BelievedClock clock;
        clock.Take(T);
        // Ten readings, each 0.9 s earlier than the last, then back to where they began.
        for (int i = 1; i <= 10; ++i) {
            knowing ? clock.Take(T - i * LESS, 0) : clock.Take(T - i * LESS);
            EXPECT_EQ(clock.reached, T);
        }
        EXPECT_EQ(clock.behind, 10 * LESS);
        knowing ? clock.Take(T, 0) : clock.Take(T);
        EXPECT_EQ(clock.reached, T);
        EXPECT_EQ(clock.behind, 0);
    }
}

TEST(BelievedClockTest, AStepBackAndPuttingTheClockRightMoveNothingAndOnlyAStepBeyondTheTimeReachedCounts) {
    constexpr std::int64_t H = Ticks::PER_HOUR, D = Ticks::PER_DAY, T = Ticks::UNIX_EPOCH + 20'000 * D;
    using Steps = std::vector<std::int64_t>;
    struct Case {
        const char* what;
        Steps taken;
        Steps reached;
    };
    for (const Case& test : {
             Case{"honest hours", Believed({T, H, 2 * H}), {T, T + H, T + 3 * H}},
             // Three days behind for one start, then twenty minutes on at the honest time.
             Case{"behind, then right", Believed({T, -3 * D, 3 * D + H / 3}), {T, T, T + H / 3}},
             // Behind by less at the next start: a clock still behind the time reached has put nothing right.
             Case{"behind by less", Believed({T, -3 * D, D, 2 * D + H}), {T, T, T, T + H}},
             // Ahead three days (the clock's word), then right: the time reached stays, and is paid off as the clock
             // runs on to it.
             Case{"ahead, then right",
                  Believed({T, 3 * D, -3 * D, D, 3 * D}),
                  {T, T + 3 * D, T + 3 * D, T + 3 * D, T + 4 * D}},
             Case{"flipping",
                  Believed({T, 20 * D, -30 * D, 30 * D, -30 * D, 30 * D}),
                  {T, T + 20 * D, T + 20 * D, T + 20 * D, T + 20 * D, T + 20 * D}},
             // A step back within the clock's jitter is a step back as any other.
             Case{"jitter",
                  Believed({T, -BelievedClock::JITTER, 2 * BelievedClock::JITTER}),
                  {T, T, T + BelievedClock::JITTER}},
         }) {
        SCOPED_TRACE(test.what);
        EXPECT_EQ(test.taken, test.reached);
    }
}

TEST(TicksTest, TheCalendarReadsAnInstantInTheDevicesZoneAndCountdownsDoNot) {
    // The real machine's zone, as the environment names it.
    const std::optional<Device::Simulation> simulated = std::exchange(Device::Simulated(), std::nullopt);
    TimeZoneForTest zone("Europe/Berlin");
    // 29 March 2026 begins at 23:00 UTC the day before, and its clocks go from 2:00 to 3:00, at 1:00 UTC.
    const std::int64_t midnight = Ticks::FromDate({2026, 3, 29}), three = Ticks::FromDate({2026, 3, 29, 3});
    EXPECT_EQ(midnight, Ticks::FromUnixMilliseconds(1'774'738'800'000));
    EXPECT_EQ(three - midnight, 2 * Ticks::PER_HOUR);
    EXPECT_EQ(Ticks::ToDate(three), (Ticks::Date{2026, 3, 29, 3}));
    EXPECT_EQ(Ticks::StartOfDay(three), midnight);
    EXPECT_TRUE(Ticks::IsSameDay(midnight, three));
    EXPECT_FALSE(Ticks::IsSameDay(midnight - Ticks::PER_SECOND, midnight));
    EXPECT_EQ(Ticks::DayOfWeek(midnight), 0);
    EXPECT_EQ(Ticks::DaysInMonth(2026, 3), 31);
    // The same instants in another zone give another calendar, and the same spans between them.
    zone.Set("Pacific/Honolulu");
    EXPECT_EQ(Ticks::ToDate(three), (Ticks::Date{2026, 3, 28, 15}));
    EXPECT_EQ(three - midnight, 2 * Ticks::PER_HOUR);
    Device::Simulated() = simulated;
}

TEST(DeviceTest, TheComputersTimeSinceItStartedRunsOnAndItsStartHasOneName) {
    const std::optional<Device::Simulation> simulated = std::exchange(Device::Simulated(), std::nullopt);
    const std::int64_t boot = Device::BootId(), before = Device::SinceBootMilliseconds();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_GE(Device::SinceBootMilliseconds() - before, 20);
    EXPECT_GT(before, 0);
    EXPECT_EQ(Device::BootId(), boot);
    EXPECT_NE(boot, 0);
    Device::Simulated() = simulated;
}

TEST_F(NetworkTest, AHungRequestTripsTheWatchdogAndIsGivenUp) {
    UseTimeService();
    Answer(HANG);
    Run(24);
    EXPECT_TRUE(The::Preferences().timeServerAvailableFlag);
    Run(2);
    EXPECT_NE(ReadFile("preferencesKWT.dat").find(R"("timeServerAvailableFlag":false)"), std::string::npos);

    Answer(200, "1785728000000"); // 20 days on
    EXPECT_TRUE(RunUntil([] { return The::Data().clockAhead > std::int64_t(1e6) * Ticks::PER_SECOND; }, 20));
    EXPECT_FALSE(The::Preferences().timeServerAvailableFlag);
}

TEST_F(NetworkTest, TheTablesAskInTheirOwnWays) {
    UseTimeService();
    const auto& blackjack = Build([](Object& canvas) {
                                canvas.Add<NetworkToolsRoulette>();
                                canvas.Add<TimeManagerBlackjack>();
                            }).Get<TimeManagerBlackjack>();
    ASSERT_TRUE(RunUntil([&] { return NetworkToolsRoulette::timeSet && blackjack.IsTimeKnown; }));
    EXPECT_TRUE(WasAsked("/currenttime/?tessaline"));
    EXPECT_TRUE(WasAsked("/currenttime/?com.quorvel.casino"));
}

TEST_F(NetworkTest, ThePopupShowsOnlyAPictureThatItCouldDecode) {
    const Sprite own = "kit/panel";
    PopupScript& popup = Build([&](Object& canvas) {
                             PopupScript& script = canvas.Add<PopupScript>();
                             script.popupBg = canvas.AddChild("Background").Add<Image>(own);
                             script.popupBtn = canvas.AddChild("Button");
                             script.url1 = script.url2 = m_address + "/picture.png";
                         }).Get<PopupScript>();

    Answer(200, Device::ReadShipped("art/item/coin.png").value());
    popup.popupType = 1;
    ASSERT_TRUE(RunUntil([&] { return popup.IsLoaded(); }));
    EXPECT_NE(popup.popupBg->GetSprite(), own);
    EXPECT_EQ(popup.popupBtn->Alpha(), 1);

    Answer(200, "not a picture");
    popup.popupType = 2;
    ASSERT_TRUE(RunUntil([&] { return popup.popupBg->GetSprite() == own; }));
    EXPECT_FALSE(popup.IsLoaded());
    EXPECT_EQ(popup.popupBtn->Alpha(), 0);
    EXPECT_EQ(TakeWarnings().size(), 1u);
}

} // namespace
} // namespace Quorvel::Casino
