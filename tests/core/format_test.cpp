/*
 * Checks how amounts, prices, shares and times become text, and the arithmetic and calendar behind
 * them. Prices, percentages and decimal labels follow the language set in Texts, which stays set
 * until it is changed; grouped amounts look the same in each language. Money stops at its limits
 * instead of wrapping round, and Ticks counts time from the default Date.
 */
#include "core/defs/games_defs.h"
#include "core/time/ticks.h"
#include "core/util/format.h"
#include "core/util/money.h"
#include "engine/text/texts.h"

#include <gtest/gtest.h>

namespace Quorvel::Casino {
namespace {

using namespace Ticks;

TEST(FormatTest, Amounts) {
    // INT64_MIN is the edge case here: its positive counterpart does not fit in 64 bits, so a
    // formatter cannot simply flip the sign.
    for (const auto& [value, text] :
         std::vector<std::pair<std::int64_t, std::string>>{{0, "0"},
                                                           {100, "100"},
                                                           {-100, "-100"},
                                                           {1000, "1 000"},
                                                           {-250'000, "-250 000"},
                                                           {1'234'567, "1 234 567"},
                                                           {INT64_MIN, "-9 223 372 036 854 775 808"}})
        EXPECT_EQ(Format::GetMoney(value), text);
    // Amounts below 10 000 stay whole; from there on the rest is cut off, not rounded: 999 999
    // gives 999K and 2 500 000 gives 2M.
    for (const auto& [value, text] :
         {std::pair{9'999, "+9999"}, {10'000, "+10K"}, {999'999, "+999K"}, {2'500'000, "+2M"}})
        EXPECT_EQ(GamesDefs::GetRewardString(value), text);
}

TEST(FormatTest, PricesSharesAndShortAmountsInEachLanguage) {
    struct Case {
        const char* language;
        const char* price;   // 4.99
        const char* cents;   // 0.5
        const char* share;   // 48.6, one decimal
        const char* whole;   // 100, no decimals
        const char* reward;  // the fixed label "2,5M"
        const char* grouped; // 1 255 850, grouped the same in every language
    };
    for (const Case& c : {Case{"en", "4.99 €", "0.50 €", "48.6%", "100%", "2.5M", "1 255 850"},
                          Case{"de", "4,99 €", "0,50 €", "48,6%", "100%", "2,5M", "1 255 850"},
                          Case{"es", "4,99 €", "0,50 €", "48,6%", "100%", "2,5M", "1 255 850"},
                          Case{"fr", "4,99 €", "0,50 €", "48,6%", "100%", "2,5M", "1 255 850"},
                          Case{"it", "4,99 €", "0,50 €", "48,6%", "100%", "2,5M", "1 255 850"},
                          Case{"pt-BR", "4,99 €", "0,50 €", "48,6%", "100%", "2,5M", "1 255 850"},
                          Case{"ru", "4,99 €", "0,50 €", "48,6%", "100%", "2,5M", "1 255 850"}}) {
        Texts::SetLanguage(c.language);
        SCOPED_TRACE(c.language);
        // 4.99f is stored as slightly less than 4.99, so the price has to be rounded; cutting it
        // would give 4.98.
        EXPECT_EQ(Format::GetPrice(4.99f), c.price);
        EXPECT_EQ(Format::GetPrice(0.5f), c.cents);
        EXPECT_EQ(Format::GetPercent(48.6, 1), c.share);
        EXPECT_EQ(Format::GetPercent(100, 0), c.whole);
        EXPECT_EQ(Format::GetLocalDecimals("2,5M"), c.reward);
        EXPECT_EQ(Format::GetLocalDecimals(c.reward), c.reward);
        EXPECT_EQ(Format::GetMoney(1'255'850), c.grouped);
    }
    Texts::SetLanguage("en");
    // Only a mark between two digits is a decimal mark.
    EXPECT_EQ(Format::GetLocalDecimals("2,5M, 10,000. x,5"), "2.5M, 10.000. x,5");
    EXPECT_EQ(Format::GetPercent(100, 1), "100.0%");
    EXPECT_EQ(Format::GetPercent(0.05, 1), "0.1%");
    EXPECT_EQ(Format::GetPrice(99.99f), "99.99 €");
}

TEST(FormatTest, Countdowns) {
    // Parts of a second are cut, and minutes run on past the hour: 3725 is 62 × 60 + 5. A time
    // below zero shows as 0:00.
    for (const auto& [seconds, text] : {std::pair{59.99f, "0:59"}, {60, "1:00"}, {3725, "62:05"}, {-3, "0:00"}})
        EXPECT_EQ(Format::GetTime(seconds), text);

    const std::int64_t now = UNIX_EPOCH;
    // 93 784 seconds are 26 hours, 3 minutes and 4 seconds; the worded form takes out one day of
    // 86 400 seconds and leaves 2:03:04.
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
    // Negating INT64_MIN would overflow, so a subtraction cannot be done by adding the negated
    // amount.
    EXPECT_EQ(Money::Subtract(1, INT64_MIN), Money::MAX);
    EXPECT_EQ(Money::Multiply(Money::MAX / 2, -36), Money::MIN);
    // A double this large has to be caught before the conversion, which C++ leaves undefined
    // outside the target's range.
    EXPECT_EQ(Money::Truncate(1e30), Money::MAX);
}

TEST(TicksTest, FollowTheCalendar) {
    EXPECT_EQ(FromDate({}), 0);
    EXPECT_EQ(FromDate({2001, 9, 9, 1, 46, 40}), 631'355'968'000'000'000);
    EXPECT_EQ(ToDate(638'355'968'000'000'000), (Date{2023, 11, 14, 22, 13, 20}));
    // Month 14 of 2023 is February 2024, and its day 30 is one past the 29th, hence 1 March.
    EXPECT_EQ(ToDate(FromDate({2023, 14, 30})), (Date{2024, 3, 1}));
    EXPECT_EQ(DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DaysInMonth(2100, 2), 28);
    EXPECT_EQ(DayOfWeek(UNIX_EPOCH), 4);
}

} // namespace
} // namespace Quorvel::Casino
