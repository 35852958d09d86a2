/*
 * Tests the rules for which number may follow a history, and the spin that brings the ball to such
 * a number, without a scene. The spins are stepped by hand with a fixed frame time until they
 * report that the number is to be shown. The result is then read back from the angles of ball and
 * wheel and compared with the number the spin names. Each test seeds its own Random, so its draws
 * are the same on every run.
 */
#include "engine/base/math.h"
#include "engine/base/random.h"
#include "roulette/rules/pockets.h"
#include "roulette/rules/wheel_spin.h"

#include <gtest/gtest.h>
#include <set>

namespace Quorvel::Casino::Roulette {
namespace {

/// Steps until the number is to be shown, and gives the seconds that took.
float RunUntilShown(WheelSpin& spin, float frameRate, Random& random) {
    // Starts at 1 because the step that shows the number ends the loop without being counted:
    // shown on the third step, it gives 3 frames, or 0.06 s at 50 frames a second. The cap ends a
    // spin that would not stop.
    int frames = 1;
    while (!spin.Step(1 / frameRate, random).showNumber && frames < 5000) ++frames;
    return float(frames) / frameRate;
}

/// Reads the number off the wheel's picture, where the pockets share a true circle.
int NumberUnderBall(const WheelSpin& spin, bool american) {
    const std::span<const int> numbers = Pockets(american);
    // The ball's angle is in radians and the wheel's in degrees. With the ball at 10 and the wheel
    // at 350, the difference of -340 wraps to 20, and 20 / 360 of 37 pockets is 2.06, so index 2.
    const float share = WrapDegrees(Degrees(spin.BallAngle()) - spin.WheelDegrees()) / 360;
    return numbers[std::size_t(std::lround(share * float(numbers.size()))) % numbers.size()];
}

TEST(NumberRules, RefuseRepeatsAndLongRuns) {
    const struct {
        const char* what;
        // Newest number first. In the last two cases the latest eight are 1, 2, 1, 4, 5, 6, 7, 8,
        // so 8 is refused and 9, one place further back, is accepted.
        std::vector<int> history;
        NumberRules::Switches switches;
        int number;
        bool accepted;
    } cases[] = {
        {"anything opens a history", {}, {}, 2, true},
        {"an empty history counts as black", {}, {.refuseSameColor = true}, 2, false},
        {"the colour switch lets the other colour in", {1}, {.refuseSameColor = true}, 2, true},
        {"the last number may come again", {1, 2, 3, 4, 5, 6}, {}, 1, true},
        {"but not under the value switch", {1, 2, 3, 4, 5, 6}, {.refuseSameValue = true}, 1, false},
        {"no repeat in a short history", {1, 2, 3, 4, 5}, {}, 4, false},
        {"no third time", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 10}, {}, 10, false},
        {"one red is no run", {1}, {}, 3, true},
        {"two reds are, early on", {1, 3}, {}, 5, false},
        {"two reds of five", {1, 3, 2, 4, 6}, {}, 7, true},
        {"three reds of five", {1, 3, 5, 2, 4}, {}, 7, false},
        {"five reds of seven", {1, 3, 5, 7, 9, 2, 4}, {}, 12, true},
        {"six reds of seven", {1, 3, 5, 7, 9, 12, 4}, {}, 14, false},
        {"among the last eight, which hold a repeat", {1, 2, 1, 4, 5, 6, 7, 8, 9, 10}, {}, 8, false},
        {"just before those eight", {1, 2, 1, 4, 5, 6, 7, 8, 9, 10}, {}, 9, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberRules(c.history, c.switches).CheckProperRouletteNumber(c.number), c.accepted) << c.what;
}

TEST(NumberRules, SwitchesAreRareExceptAfterAZero) {
    Random random(1);
    int value = 0, color = 0, valueAfterZero = 0;
    for (int draw = 0; draw < 20'000; ++draw) {
        const NumberRules::Switches switches = NumberRules::DrawSwitches({17}, random);
        // Each flag adds 0 or 1, so the sums divided by the draws are the shares checked below.
        value += switches.refuseSameValue;
        color += switches.refuseSameColor;
        valueAfterZero += NumberRules::DrawSwitches({Bets::DOUBLE_ZERO}, random).refuseSameValue;
    }
    EXPECT_NEAR(value / 20'000.0, 0.09, 0.007);
    EXPECT_NEAR(color / 20'000.0, 0.09, 0.007);
    // After a zero there is a second chance of 0.49 for the 91 % of draws that the first one left
    // off, which makes about 0.536.
    EXPECT_NEAR(valueAfterZero / 20'000.0, 0.09 + 0.91 * 0.49, 0.012);
}

TEST(WheelSpin, EndsAtAnyFrameRateWithTheBallInThePocketOfAnAcceptedNumber) {
    Random random(2);
    for (bool american : {false, true}) {
        for (float frameRate : {4.f, 10.f, 25.f, 50.f, 120.f}) {
            // Carried from spin to spin as in play: the history grows, the direction flips and the
            // wheel starts where it stopped.
            WheelSpin::Setup setup{.american = american};
            std::set<int> seen;
            for (int round = 0; round < 400; ++round) {
                WheelSpin spin(setup, random);
                ASSERT_LT(RunUntilShown(spin, frameRate, random), 60) << frameRate;
                const int number = spin.WinningNumber().value();
                ASSERT_EQ(NumberUnderBall(spin, american), number);
                // Checked against the history before this number joins it. The switches are off,
                // since those the spin drew for itself can only make the rules stricter.
                ASSERT_TRUE(NumberRules(setup.history, {}).CheckProperRouletteNumber(number));

                seen.insert(number);
                setup.history.insert(setup.history.begin(), number);
                // The new number went in at the front, so the oldest is the one dropped from the
                // back.
                if (setup.history.size() > 20) setup.history.pop_back();
                setup.clockwise = !setup.clockwise;
                setup.wheelDegrees = spin.WheelDegrees();
            }
            // At a crawl the pockets are taken so wide that the first ones hide the last.
            if (frameRate >= 10) EXPECT_EQ(seen.size(), Pockets(american).size()) << frameRate;
        }
    }
}

TEST(WheelSpin, TakesAboutFiveSecondsOrAboutThreeWhenQuick) {
    Random random(3);
    for (int round = 0; round < 50; ++round) {
        WheelSpin normal({}, random), quick({.quickSpin = true}, random), hurried({}, random);
        // Hurried before its first step, a normal spin still takes about half a second longer than
        // a quick one.
        hurried.Hurry();
        EXPECT_NEAR(RunUntilShown(normal, 50, random), 5.27, 0.3);
        EXPECT_NEAR(RunUntilShown(quick, 50, random), 3.27, 0.12);
        EXPECT_NEAR(RunUntilShown(hurried, 50, random), 3.75, 0.17);
    }
}

TEST(WheelSpin, TheBallRunsAgainstTheWheel) {
    Random random(4);
    for (bool clockwise : {false, true}) {
        WheelSpin spin({.clockwise = clockwise, .wheelDegrees = 180}, random);
        spin.Step(0.02f, random);
        // Three degrees in 0.02 s is 150 degrees a second. The ball covers about 10 degrees in the
        // same time with the opposite sign.
        EXPECT_EQ(spin.WheelDegrees(), clockwise ? 177 : 183);
        EXPECT_NEAR(spin.BallAngle(), clockwise ? 0.17444 : -0.17444, 1e-5);
    }
}

TEST(WheelSpin, TheTutorialsSpinEndsOnRed) {
    Random random(5);
    // 120 resting angles, with the European wheel at the even ones and the American at the odd.
    for (int degrees = 0; degrees < 360; degrees += 3) {
        WheelSpin spin({.american = degrees % 2 == 1, .redOnly = true, .wheelDegrees = float(degrees)}, random);
        RunUntilShown(spin, 50, random);
        EXPECT_EQ(Bets::GetNumberColor(spin.WinningNumber().value()), Bets::NumberColor::Red);
    }
}

} // namespace
} // namespace Quorvel::Casino::Roulette
