#include "core/defs/games_defs.h"
#include "core/time/ticks.h"
#include "core/util/format.h"
#include "core/util/money.h"

#include <gtest/gtest.h>

namespace Quorvel::Casino {
namespace {

using namespace Ticks;

TEST(FormatTest, Amounts) {
    for (const auto& [value, text] :
         std::vector<std::pair<std::int64_t, std::string>>{{0, "0"},
                                                           {100, "100"},
                                                           {-100, "-100"},
                                                           {1000, "1 000"},
                                                           {-250'000, "-250 000"},
                                                           {1'234'567, "1 234 567"},
                                                           {INT64_MIN, "-9 223 372 036 854 775 808"}})
        EXPECT_EQ(Format::GetMoney(value), text);
    for (const auto& [value, text] :
         {std::pair{9'999, "+9999"}, {10'000, "+10K"}, {999'999, "+999K"}, {2'500'000, "+2M"}})
        EXPECT_EQ(GamesDefs::GetRewardString(value), text);
}

TEST(FormatTest, Countdowns) {
    for (const auto& [seconds, text] : {std::pair{59.99f, "0:59"}, {60, "1:00"}, {3725, "62:05"}, {-3, "0:00"}})
        EXPECT_EQ(Format::GetTime(seconds), text);

    const std::int64_t now = UNIX_EPOCH;
    for (const auto& [seconds, folded, worded] : {std::tuple{93'784, "26:03:04", "1 day 2:03:04"},
                                                  {259'205, "72:00:05", "3 days 0:00:05"},
                                                  {3'600, "1:00:00", "1:00:00"},
                                                  {309, "5:09", "5:09"},
                                                  {-93'784, "0:00", "0:00"}}) {
        EXPECT_EQ(Format::GetTime(now + seconds * PER_SECOND, now), folded);
        EXPECT_EQ(Format::GetTime2(now + seconds * PER_SECOND, now), worded);
    }
}

TEST(MoneyTest, StopsAtBothEnds) {
    EXPECT_EQ(Money::Add(Money::MAX - 1, 5), Money::MAX);
    EXPECT_EQ(Money::Add(Money::MAX, -5), Money::MAX - 5);
    EXPECT_EQ(Money::Subtract(Money::MIN, 1), Money::MIN);
    EXPECT_EQ(Money::Subtract(1, INT64_MIN), Money::MAX);
    EXPECT_EQ(Money::Multiply(Money::MAX / 2, -36), Money::MIN);
    EXPECT_EQ(Money::Truncate(1e30), Money::MAX);
}

TEST(TicksTest, FollowTheCalendar) {
    EXPECT_EQ(FromDate({}), 0);
    EXPECT_EQ(FromDate({2001, 9, 9, 1, 46, 40}), 631'355'968'000'000'000);
    EXPECT_EQ(ToDate(638'355'968'000'000'000), (Date{2023, 11, 14, 22, 13, 20}));
    EXPECT_EQ(ToDate(FromDate({2023, 14, 30})), (Date{2024, 3, 1}));
    EXPECT_EQ(DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DaysInMonth(2100, 2), 28);
    EXPECT_EQ(DayOfWeek(UNIX_EPOCH), 4);
}

} // namespace
} // namespace Quorvel::Casino
