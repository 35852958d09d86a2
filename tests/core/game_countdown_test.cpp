#include "core/time/network_tools.h"
#include "core/widgets/game_countdown.h"
#include "support/game_fixture.h"

namespace Quorvel::Casino {
namespace {

using Tick = GameCountdown::Tick;

/// The game's time set by hand: no frame runs, so only the steps a test makes move it.
class GameCountdownTest : public GameTest {
protected:
    GameCountdownTest() { KnowTheTime(); }
    static void KnowTheTime() {
        NetworkTools::nowTicks = Ticks::FromDate({2026, 7, 15, 12});
        NetworkTools::timeSet = true;
    }
    static void Step(double seconds) { NetworkTools::nowTicks += std::llround(seconds * Ticks::PER_SECOND); }
};

TEST_F(GameCountdownTest, FollowsEachStepOfTheGameTimeAndEndsOnceAsItIsReached) {
    GameCountdown countdown;
    countdown.Set(7200);
    EXPECT_EQ(countdown.Advance(), Tick::Nothing);
    Step(1.5);
    EXPECT_EQ(countdown.Advance(), Tick::NewSecond);
    EXPECT_DOUBLE_EQ(countdown.Left(), 7198.5);
    Step(0.2);
    EXPECT_EQ(countdown.Advance(), Tick::Nothing);
    // A sleep of ten hours: the end has passed, and the first look says so, once.
    Step(36000);
    EXPECT_EQ(countdown.Advance(), Tick::Ended);
    EXPECT_FALSE(countdown.IsRunning());
    EXPECT_EQ(countdown.Left(), 0);
    EXPECT_EQ(countdown.Advance(), Tick::Nothing);
}

TEST_F(GameCountdownTest, OneSetBeforeTheTimeIsKnownRunsFromItsFirstReading) {
    NetworkTools::timeSet = false;
    NetworkTools::nowTicks = 0;
    GameCountdown countdown;
    countdown.Set(86400);
    EXPECT_EQ(countdown.Advance(), Tick::Nothing);
    EXPECT_EQ(countdown.Left(), 86400);
    // The first answer is a date of 2026, not the end of a wait from the year 1.
    KnowTheTime();
    EXPECT_EQ(countdown.Advance(), Tick::Nothing);
    EXPECT_EQ(countdown.Left(), 86400);
    Step(3600);
    EXPECT_EQ(countdown.Advance(), Tick::NewSecond);
    EXPECT_EQ(countdown.Left(), 82800);
}

TEST_F(GameCountdownTest, AStepOfGameTimeIsTheTimeBetweenLooksAndFrameTimeUntilItIsKnown) {
    GameTimeStep step;
    EXPECT_FLOAT_EQ(step.Take(0.02f), 0.02f);
    Step(36000);
    EXPECT_DOUBLE_EQ(step.Take(0.02f), 36000);
    // After a pause, the time away does not count.
    step.Reset();
    Step(60);
    EXPECT_FLOAT_EQ(step.Take(0.02f), 0.02f);
    NetworkTools::timeSet = false;
    Step(60);
    EXPECT_FLOAT_EQ(step.Take(0.02f), 0.02f);
}

} // namespace
} // namespace Quorvel::Casino
