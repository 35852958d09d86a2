/*
 * Tests the event rules as functions on a PlayerData record, with the time passed in as ticks and
 * no lobby running. The Check functions start, resume or end an event, write its dates and flags
 * into the record and return a state for display; the tests move the time between calls and read
 * both. Order matters: points and claims follow a check, CheckFun comes after CheckFestival
 * because its cycles can come with a festival, and BoundDates goes first once the clock has jumped
 * back. The zone tests also switch the local time zone, and the last test plays all events
 * together for a year.
 */
#include "core/defs/emoji_defs.h"
#include "core/time/ticks.h"
#include "engine/base/random.h"
#include "events/rules/event_dates.h"
#include "events/rules/festival.h"
#include "events/rules/grand_prize.h"
#include "events/rules/leaderboards_defs.h"
#include "events/rules/neverending_fun.h"
#include "events/rules/secret_deals_defs.h"
#include "support/time_zone.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <set>

namespace Quorvel::Casino::EventRules {
namespace {

constexpr std::int64_t DAY = Ticks::PER_DAY, HOUR = Ticks::PER_HOUR, MINUTE = Ticks::PER_MINUTE;

// Noon unless an hour is given, which keeps ordinary dates away from midnight. Tests of a window's
// exact edge pass hour 0.
std::int64_t At(int year, int month, int day, int hour = 12) {
    return Ticks::FromDate({year, month, day, hour});
}

// AfterLoad is run on the empty record, so the rules meet it in the state that follows loading and
// not merely default-constructed.
PlayerData Fresh() {
    PlayerData data;
    data.AfterLoad({});
    return data;
}

TEST(FestivalRules, VolumeFollowsTheAverageHighestTotalAndPayments) {
    struct Case {
        std::int64_t average;
        bool payer;
        double paid;
        int volume;
    };
    // The borders of the average are exclusive: 5,000,000 stays in volume 0 and one more gives 1.
    // The last volume also needs payments, where the border is inclusive: 49.9 stays in 2 and 50
    // gives 3.
    for (const Case c : {Case{0, false, 0, 0},
                         {5'000'000, false, 0, 0},
                         {5'000'001, false, 0, 1},
                         {50'000'001, false, 0, 2},
                         {50'000'001, true, 49.9, 2},
                         {50'000'001, true, 50, 3},
                         {600'000'000, true, 100, 3}}) {
        PlayerData data = Fresh();
        data.highestTotal.fill(0);
        // Two equal entries among zeros. Entries of 0 must not pull the average down: if they
        // counted, 5,000,001 in two of at least four entries would average 2.5M or less and give
        // volume 0.
        data.highestTotal[0] = c.average, data.highestTotal[3] = c.average;
        data.payer = c.payer, data.amountOfPayments = c.paid;
        EXPECT_EQ(ComputeVolume(data), c.volume) << c.average;
    }
    const FestivalVolume& first = Volume(0);
    EXPECT_EQ(first.name, "Vol. I");
    EXPECT_EQ(first.days, 1);
    EXPECT_EQ(first.packs, 3);
    EXPECT_EQ(first.pack[2].limitText, "5M");
}

TEST(FestivalRules, ProgressWidthAcrossTheLimits) {
    EXPECT_FLOAT_EQ(FestivalProgressWidth(0, 0), 0);
    EXPECT_FLOAT_EQ(FestivalProgressWidth(0, 1'000'000), 148);
    EXPECT_FLOAT_EQ(FestivalProgressWidth(0, 5'000'000), 1268);
    // Past the last limit the bar grows by its remaining 67 over another million points: 1268 + 67
    // × 0.2 = 1281.4. From 6M on it stays at 1335, however many points there are.
    EXPECT_NEAR(FestivalProgressWidth(0, 5'200'000), 1281.4f, 0.01f);
    EXPECT_FLOAT_EQ(FestivalProgressWidth(0, 6'000'001), 1335);
    EXPECT_FLOAT_EQ(FestivalProgressWidth(3, 1'000'000'000), 648);
}

TEST(FestivalRules, AFestivalRunsItsDaysAndComesBackInALaterMonth) {
    PlayerData data = Fresh();
    const std::int64_t start = At(2026, 3, 2);
    FestivalState state = CheckFestival(data, start);
    EXPECT_TRUE(state.active);
    // The first volume lasts one day, so a festival found at its very start has all 86,400 seconds
    // left.
    EXPECT_DOUBLE_EQ(state.countdown, 86400);
    EXPECT_TRUE(data.millionairesFestivalActive);

    AddFestivalPoints(data, 2'000'000);
    EXPECT_EQ(ClaimablePacks(data), 2);
    // Marks pack 0, after which pack 1 is the first one that is reached and still unclaimed.
    MarkPackClaimed(data, *FirstClaimablePack(data));
    EXPECT_EQ(FirstClaimablePack(data), 1);

    // A restart keeps the points and flags; the day runs out.
    state = CheckFestival(data, start + 2 * HOUR);
    EXPECT_TRUE(state.active);
    EXPECT_TRUE(data.millionairesFestivalClaimed[0]);
    // One tick past the full day is enough to end it. The check on 30 March then shows that the
    // same month does not give a second festival.
    EXPECT_FALSE(CheckFestival(data, start + DAY + 1).active);
    EXPECT_FALSE(CheckFestival(data, At(2026, 3, 30)).active);

    // Next month, a festival from nothing.
    state = CheckFestival(data, At(2026, 4, 1));
    EXPECT_TRUE(state.active);
    // Points and claims are cleared at the new start, not at the end of the old festival's day,
    // and the start date is the time of the check that found the new month.
    EXPECT_EQ(data.millionairesFestivalCollectedPoints, 0);
    EXPECT_FALSE(data.millionairesFestivalClaimed[0]);
    EXPECT_EQ(data.millionairesFestivalStartDate, At(2026, 4, 1));
}

// A festival begun and taken whole in one zone, then checked hour by hour in another: a second begins only once the
// next month has come in the zone of the check, after a flight either way; a record of an earlier build, which knows
// only the start, and a festival begun on a month's last day still give the next month's.
TEST(FestivalRules, AMonthGivesOneFestivalWhateverTheZones) {
    // One flight: the festival begins in the zone "from" and is checked in the zone "to". The
    // expected time falls on the hourly grid that begins at the start, so it can lie up to an hour
    // after midnight.
    struct Route {
        const char* from;
        const char* to;
        Ticks::Date begun; // UTC
        Ticks::Date next;  // The next festival's first hour, UTC.
        bool knowsMonth = true;
    };
    // In the first route 23:30 UTC is already 00:30 on 1 January in Berlin, so the festival is
    // January's. Los Angeles must then wait for February, which comes there at 08:00 UTC and is
    // seen by the check at 08:30. In the third, Los Angeles still has December while Tokyo reaches
    // January at 15:00 UTC, three hours after the start.
    for (const Route& route :
         {Route{"Europe/Berlin", "America/Los_Angeles", {2026, 12, 31, 23, 30}, {2027, 2, 1, 8, 30}},
          {"Asia/Tokyo", "Europe/Berlin", {2027, 1, 31, 16}, {2027, 2, 28, 23}},
          {"America/Los_Angeles", "Asia/Tokyo", {2026, 12, 31, 12}, {2026, 12, 31, 15}},
          {"Europe/Berlin", "Europe/Berlin", {2027, 1, 31, 12}, {2027, 1, 31, 23}},
          {"Europe/Berlin", "Europe/Berlin", {2027, 1, 31, 12}, {2027, 1, 31, 23}, false}}) {
        SCOPED_TRACE(fmt::format("{} to {}", route.from, route.to));
        TimeZoneForTest zone("UTC");
        // Both dates are converted while the zone is UTC, before the route's first zone is set.
        const std::int64_t begun = Ticks::FromDate(route.begun), next = Ticks::FromDate(route.next);
        zone.Set(route.from);
        PlayerData data = Fresh();
        ASSERT_TRUE(CheckFestival(data, begun).active);
        if (!route.knowsMonth) data.millionairesFestivalMonth = 0;
        // All three packs of the first volume are taken, so the festival is over at once and
        // cannot hide an early second one by still running.
        for (int pack = 0; pack < 3; ++pack) MarkPackClaimed(data, pack);
        zone.Set(route.to);
        std::int64_t now = begun + HOUR;
        // Stops at the first hour in which a new start date appears. The limit of 40 days past the
        // expected date ends the loop if none ever comes.
        for (; now < next + 40 * DAY && data.millionairesFestivalStartDate == begun; now += HOUR) {
            // A change of zone alone must not look like a clock that was wrong, so no date may be
            // moved here.
            EXPECT_FALSE(BoundDates(data, now));
            CheckFestival(data, now);
        }
        // The loop steps on after the check that started the festival, so that check was one hour
        // before the present value.
        EXPECT_EQ(now - HOUR, next);
        EXPECT_TRUE(data.millionairesFestivalActive);
    }
}

TEST(FestivalRules, TheFifthPackEndsAFestivalOfFive) {
    PlayerData data = Fresh();
    data.highestTotal.fill(900'000'000);
    CheckFestival(data, At(2026, 5, 1));
    // 900M without payments would stop at volume 2 by the averages' rule alone if the fresh record
    // had none; the assert makes sure that the volume with five packs is really the one under
    // test.
    ASSERT_EQ(SavedVolume(data), 3);
    AddFestivalPoints(data, 6'000'000'000);
    for (int pack = 0; pack < 5; ++pack) MarkPackClaimed(data, pack);
    EXPECT_FALSE(data.millionairesFestivalActive);
    // An hour later the festival's days are not over yet, but a festival taken whole does not
    // resume within them.
    EXPECT_FALSE(CheckFestival(data, At(2026, 5, 1, 13)).active);
    EXPECT_EQ(ClaimablePacks(data), 0);
    EXPECT_EQ(Volume(3).pack[4].vipCards, 1);
    EXPECT_EQ(Volume(3).pack[4].chipsText, "200M");
}

TEST(FunRules, GroupsBySessionAndPayments) {
    struct Case {
        std::int64_t average;
        bool payer;
        int daysSincePayment;
        int group;
    };
    const std::int64_t now = At(2026, 6, 10);
    // An average of 0 gives group 6 whatever was paid. At 200, a player who never paid gets 2, a
    // payment 10 days ago gives 0 and one 31 days ago gives 1. At 600, 5 days give 4 and 40 days
    // give 5.
    for (const Case c : {Case{0, true, 1, 6},
                         {200, false, 0, 2},
                         {200, true, 10, 0},
                         {200, true, 31, 1},
                         {300, false, 0, 3},
                         {510, false, 0, 3},
                         {400, true, 30, 4},
                         {600, false, 0, 6},
                         {600, true, 5, 4},
                         {600, true, 40, 5}}) {
        PlayerData data = Fresh();
        data.sessionTimeAverage = c.average;
        data.payer = c.payer;
        // Players who never paid get a payment date of today here as well, so the payer flag has
        // to decide, not the date.
        data.lastPaymentDate = now - c.daysSincePayment * DAY;
        EXPECT_EQ(GetNextPlayerGroup(data, now), c.group) << c.average << " " << c.daysSincePayment;
    }
    EXPECT_EQ(DescribeGroup(3), "group: 3 > reward 1x3000 for 3h (next cycle starts in 2 days)");
    EXPECT_EQ(DescribeGroup(0), "group: 0 > X (hide button Neverending Fun)");
}

TEST(FunRules, AFestivalCycleResumesAfterARestartAndComesWithEachFestival) {
    PlayerData data = Fresh();
    std::int64_t now = At(2026, 7, 1);
    // The festival has to be checked first, as its start is what begins this cycle of the fun.
    CheckFestival(data, now);
    FunState state = CheckFun(data, now, true);
    EXPECT_TRUE(state.started && state.active);
    EXPECT_EQ(state.group, 6);
    EXPECT_DOUBLE_EQ(state.countdown, 6 * 3600);
    // A new cycle begins as if a claim had just been made, so the first reward has to be waited
    // for: 300 seconds in this group.
    EXPECT_TRUE(state.claimed);
    EXPECT_DOUBLE_EQ(state.nextClaim, 300);

    // The claim comes after five minutes, also across a restart.
    now += 5 * MINUTE;
    state = CheckFun(data, now, true);
    EXPECT_TRUE(state.active && !state.claimed && !state.started);
    EXPECT_EQ(ClaimFun(data, now), 3000);
    state = CheckFun(data, now + MINUTE, true);
    EXPECT_TRUE(state.claimed);
    // After a claim the wait is 300 s plus a delay of 2.75 s; one minute later 242.75 s are left.
    EXPECT_NEAR(state.nextClaim, 300 + 2.75 - 60, 1e-6);
    EXPECT_EQ(state.button, FunState::Button::Show);

    // Over after six hours; not again for the same festival, but with the next one.
    now += 6 * HOUR;
    state = CheckFun(data, now, true);
    EXPECT_FALSE(state.active);
    EXPECT_FALSE(data.neverendingFunActive);
    now = At(2026, 8, 1);
    // Without this check the record would still hold July's festival, and the fun has already been
    // given for that one.
    CheckFestival(data, now);
    state = CheckFun(data, now, true);
    EXPECT_TRUE(state.started);
    EXPECT_EQ(data.neverendingFunStartDate, now);
}

TEST(FunRules, RegularCyclesStartAtTheirDate) {
    PlayerData data = Fresh();
    data.sessionTimeAverage = 400; // group 3: 3 hours, again after 2 days
    std::int64_t now = At(2026, 1, 1);
    // The first check of a new player starts nothing; the first regular date lies ahead, within
    // the 15 days that follow.
    EXPECT_FALSE(CheckFun(data, now, false).active);
    now += 15 * DAY;
    FunState state = CheckFun(data, now, false);
    EXPECT_TRUE(state.started);
    EXPECT_EQ(state.group, 3);
    // The two days count from the start of the cycle and not from its end three hours later.
    EXPECT_EQ(data.neverendingFunNextCycleStartDate, now + 2 * DAY);
    EXPECT_FALSE(CheckFun(data, now + 4 * HOUR, false).active);
    EXPECT_FALSE(CheckFun(data, now + DAY, false).active);
    // Exactly at the next date the cycle starts, so the border belongs to the new cycle.
    state = CheckFun(data, now + 2 * DAY, false);
    EXPECT_TRUE(state.started);
    EXPECT_DOUBLE_EQ(state.countdown, 3 * 3600);

    data.payer = true, data.lastPaymentDate = now, data.sessionTimeAverage = 200;
    // Ends the cycle by hand, so the next check chooses a group afresh. With an average of 200 and
    // a payment nine days before, that is group 0, which has no cycles and hides the button.
    data.neverendingFunActive = false;
    state = CheckFun(data, now + 9 * DAY, false);
    EXPECT_EQ(state.group, 0);
    EXPECT_EQ(state.button, FunState::Button::Hide);
    EXPECT_FALSE(state.active);
}

TEST(GrandPrizeRules, PointsButtonLadderAndRenewal) {
    PlayerData data = Fresh();
    std::int64_t now = At(2026, 2, 1);
    GrandPrizeState state = CheckGrandPrize(data, now);
    EXPECT_TRUE(state.active);
    // The first points of a period are worth 5; after that claim the button offers 1 at a time.
    EXPECT_EQ(state.pointsToClaim, 5);
    EXPECT_TRUE(state.pointsAvailable);
    data.casinoGrandPrizeClaimedLoyaltyPoints = true;
    // The time is moved inside the call, so the steps add up: 20 minutes after the first check the
    // button is still waiting, and at 51 minutes it is ready again.
    state = CheckGrandPrize(data, now += 20 * MINUTE);
    EXPECT_FALSE(state.pointsAvailable);
    state = CheckGrandPrize(data, now += 31 * MINUTE);
    EXPECT_TRUE(state.pointsAvailable);
    EXPECT_EQ(state.pointsToClaim, 1);

    AddGrandPrizePoints(data, 2400);
    AddGrandPrizePoints(data, 250);
    // 2400 + 250 is cut to 2500, the end of the ladder.
    EXPECT_EQ(data.casinoGrandPrizeCollectedLoyaltyPoints, 2500);
    data.casinoGrandPrizeCollectedLoyaltyPoints = 500;
    EXPECT_EQ(ClaimablePrizes(data), 2);
    // Both of the first two prizes can be claimed, but the highest one is shown first, so claims
    // go from the top down.
    EXPECT_EQ(ShownPrize(data), 1);
    EXPECT_FALSE(MarkPrizeClaimed(data, 1));
    EXPECT_FALSE(MarkPrizeClaimed(data, 0));
    data.casinoGrandPrizeCollectedLoyaltyPoints = 1800;
    // True means that the whole ladder has now been claimed. That depends on prizes 0 and 1 having
    // been marked above, where the answer was false.
    EXPECT_TRUE(MarkPrizeClaimed(data, 2));

    // Closed before the ladder was reset: the next check resets it.
    CheckGrandPrize(data, now += HOUR);
    EXPECT_EQ(data.casinoGrandPrizeCollectedLoyaltyPoints, 0);
    EXPECT_FALSE(data.casinoGrandPrizeClaimed[2]);

    // After 30 days a new period, with the points kept.
    data.casinoGrandPrizeCollectedLoyaltyPoints = 300;
    // 32 days after the first check. The new period starts at the time of the check, not on the
    // day the old one ran out, and its first points are worth 5 again.
    state = CheckGrandPrize(data, At(2026, 3, 5));
    EXPECT_TRUE(state.active);
    EXPECT_EQ(data.casinoGrandPrizeStartDate, At(2026, 3, 5));
    EXPECT_EQ(data.casinoGrandPrizeCollectedLoyaltyPoints, 300);
    EXPECT_EQ(state.pointsToClaim, 5);
}

TEST(GrandPrizeRules, ProgressHeight) {
    EXPECT_FLOAT_EQ(GrandPrizeProgressHeight(150), 83);
    EXPECT_FLOAT_EQ(GrandPrizeProgressHeight(1800), 523);
    // 2150 lies halfway between 1800 and 2500, so the height lies halfway between 523 and 606, at
    // 564.5.
    EXPECT_FLOAT_EQ(GrandPrizeProgressHeight(2150), 564.5f);
    EXPECT_FLOAT_EQ(GrandPrizeProgressHeight(2500), 606);
    EXPECT_FLOAT_EQ(GrandPrizeProgressHeight(0), 0);
}

TEST(SecretDealsRules, Definitions) {
    using Defs = SecretDealsDefs;
    for (int type = 1; type <= Defs::TOTAL_TYPES; ++type) {
        // Counts the bought items of a type in order. Their product indices must run from 0
        // without gaps, while the other items carry -1.
        int product = 0;
        for (int i = 0; i < Defs::ItemCount(type); ++i) {
            const Defs::Item& item = *Defs::GetItem(type, i);
            const bool bought = item.variant == Defs::Variant::IAP;
            EXPECT_EQ(item.productIndex, bought ? product++ : -1) << type << " " << i;
            // A price belongs to bought items and to no others, and a chips text appears exactly
            // when there are chips to pay.
            EXPECT_EQ(item.price > 0, bought) << type << " " << i;
            EXPECT_EQ(item.chipsText.empty(), item.chips == 0) << type << " " << i;
        }
    }
    EXPECT_TRUE(Defs::IsLongReward(2, 9));
    EXPECT_FALSE(Defs::IsLongReward(4, 9));
    EXPECT_FALSE(Defs::IsLongReward(2, 8));
    EXPECT_EQ(Defs::GetItem(2, 9)->tokens, 400);
    // An index past a type's last item gives null instead of an item, so callers that do not take
    // the index from ItemCount must test for it.
    EXPECT_EQ(Defs::GetItem(3, 7), nullptr);
    // The way back from product to item: product 6 of type 4, its seventh bought item, is item 13.
    // Product 7 does not exist and gives nullopt.
    EXPECT_EQ(Defs::ItemOfProduct(4, 6), 13);
    EXPECT_EQ(Defs::ItemOfProduct(4, 7), std::nullopt);
}

TEST(SecretDealsRules, WindowsStartResumeAndEnd) {
    // A fixed seed keeps the random draws the same on every run.
    Random random(3);
    PlayerData data = Fresh();
    const std::int64_t santa = At(2026, 12, 25);
    SecretDealsState state = CheckSecretDeals(data, santa, santa, random);
    EXPECT_TRUE(state.started);
    EXPECT_EQ(data.secretDealsOffer, 0);
    EXPECT_EQ(data.secretDealsType, 2);
    // From noon on 25 December to midnight before 1 January are six and a half days, or 561,600
    // seconds.
    EXPECT_DOUBLE_EQ(state.countdown, double(At(2027, 1, 1, 0) - santa) / Ticks::PER_SECOND);

    // A deal taken between two checks must stay taken; a check that started the window again would
    // fill it up.
    data.secretDealsAvailable[3] = 0;
    state = CheckSecretDeals(data, santa + DAY, santa + DAY, random);
    EXPECT_TRUE(state.active && !state.started);
    EXPECT_EQ(data.secretDealsAvailable[3], 0);
    // The last midnight still belongs to the window.
    EXPECT_TRUE(CheckSecretDeals(data, At(2027, 1, 1, 0), At(2027, 1, 1, 0), random).active);

    // All taken: the offer goes, and does not come back within its window.
    for (int i = 0; i < 14; ++i) data.secretDealsAvailable[i] = 0;
    state = CheckSecretDeals(data, santa + 2 * DAY, santa + 2 * DAY, random);
    EXPECT_TRUE(state.deleted && !state.active);
    // The deals are set to -1, which tells a removed offer from one whose deals were taken, at 0.
    // The check one day later is still within the window and must not start it anew.
    EXPECT_EQ(data.secretDealsAvailable[0], -1);
    EXPECT_FALSE(CheckSecretDeals(data, santa + 3 * DAY, santa + 3 * DAY, random).active);

    // Outside every window nothing changes.
    PlayerData none = Fresh();
    state = CheckSecretDeals(none, At(2026, 1, 10), At(2026, 1, 10), random);
    EXPECT_FALSE(state.active || state.deleted);
    EXPECT_FALSE(none.secretDealsActive);

    // 14 February at noon still belongs to offer 2, and the day after belongs to none. The -1 is
    // the test's own mark for no active offer, because the offer's number alone does not say
    // whether it runs.
    for (const auto [month, day, offer] : {std::tuple{2, 8, 2}, {2, 14, 2}, {2, 15, -1}, {3, 18, 3}, {11, 2, 9}}) {
        PlayerData d = Fresh();
        CheckSecretDeals(d, At(2026, month, day), At(2026, month, day), random);
        EXPECT_EQ(d.secretDealsActive ? d.secretDealsOffer : -1, offer) << month << "/" << day;
    }
}

TEST(EventDates, AfterAClockAYearAheadEachEventCountsItsOwnPeriodFromTheHonestTime) {
    Random random(3);
    const std::int64_t now = At(2026, 12, 25), ahead = now + 365 * DAY;
    PlayerData data = Fresh();
    data.sessionTimeAverage = 1; // A player whose fun cycles are not the festival's.
    // Lies before the false date, so a regular cycle is due by then and can start.
    data.neverendingFunFirstStartDate = ahead - 30 * DAY;
    CheckFestival(data, ahead);
    ASSERT_TRUE(CheckFun(data, ahead, true).started);
    ClaimFun(data, ahead);
    CheckGrandPrize(data, ahead);
    ASSERT_TRUE(CheckSecretDeals(data, ahead, ahead, random).started);
    data.nextSeasonDate = NextSeasonDate(ahead);

    // Has to come before the checks: the record's dates lie a year ahead of the honest time, and
    // the countdowns below are limited because they were pulled back first.
    EXPECT_TRUE(BoundDates(data, now));
    // Read after the dates are bound and clamped, so that it can serve as an index into the group
    // tables.
    const int group = ClampGroup(data.neverendingFunPlayerGroup);
    EXPECT_LE(CheckFestival(data, now).countdown, Volume(SavedVolume(data)).days * 86400.0);
    const FunState fun = CheckFun(data, now, true);
    EXPECT_TRUE(fun.active);
    EXPECT_LE(fun.countdown, FunDefs::GROUP_DURATION_IN_HOURS[group] * 3600.0);
    // The reward was claimed at the false time, so the longest wait allowed is the group's full
    // delay in seconds plus the delay after a claim.
    EXPECT_LE(fun.nextClaim, FunDefs::GROUP_NEXT_REWARD_DELAY_IN_MINUTES[group] * 60 + FunDefs::AFTER_CLAIM_DELAY);
    EXPECT_LE(data.neverendingFunNextCycleStartDate, now + 7 * DAY);
    EXPECT_LE(CheckGrandPrize(data, now).countdown, GrandPrizeDefs::DURATION_IN_DAYS * 86400.0);
    // The bound is not midnight itself but ZONES_APART later, which leaves room for a season whose
    // end was dated in another zone.
    EXPECT_EQ(data.nextSeasonDate, At(2027, 1, 1, 0) + Ticks::ZONES_APART);
    // The festival begun a year ahead is this month's, so January gives the next.
    EXPECT_EQ(data.millionairesFestivalMonth, 2026 * 12 + 12);
    // The deal of next Christmas is forgotten, and this Christmas's begins whole.
    const SecretDealsState deals = CheckSecretDeals(data, now, now, random);
    EXPECT_TRUE(deals.started);
    // The same 561,600 seconds as for a window first met at this noon, so nothing of the false
    // start shortens it.
    EXPECT_DOUBLE_EQ(deals.countdown, double(At(2027, 1, 1, 0) - now) / Ticks::PER_SECOND);

    // Bound once, the dates stay.
    EXPECT_FALSE(BoundDates(data, now));
}

// A season whose end was dated in one zone, paid in another where the month still runs: every bound of the dates in
// either zone, at any hour until the next month's end, keeps the next season's end ahead, and that end comes.
TEST(EventDates, ASeasonPaidAfterAChangeOfZoneEndsOnceAMonthInEitherZone) {
    // The season is dated at "opened" in the first zone and paid at "started" in the second; both
    // are UTC.
    struct Route {
        const char* from;
        const char* to;
        Ticks::Date opened; // UTC
        Ticks::Date started;
    };
    // In the last route the season ends at midnight before 1 March in Kiritimati, 10:00 UTC on 28
    // February, exactly when it is paid. Pago Pago, 25 hours behind, then has 23:00 on 27
    // February.
    for (const Route& route : {Route{"Europe/Berlin", "America/Los_Angeles", {2026, 12, 31, 12}, {2027, 1, 1, 0, 30}},
                               {"Europe/Berlin", "America/New_York", {2027, 1, 31, 12}, {2027, 2, 1, 0, 30}},
                               {"Asia/Tokyo", "Europe/Berlin", {2027, 1, 31, 12}, {2027, 1, 31, 16}},
                               {"America/Los_Angeles", "Asia/Tokyo", {2027, 4, 30, 12}, {2027, 5, 1, 8}},
                               {"Pacific/Kiritimati", "Pacific/Pago_Pago", {2027, 2, 27, 12}, {2027, 2, 28, 10}}}) {
        SCOPED_TRACE(fmt::format("{} to {}", route.from, route.to));
        TimeZoneForTest zone("UTC");
        const std::int64_t opened = Ticks::FromDate(route.opened), started = Ticks::FromDate(route.started);
        zone.Set(route.from);
        PlayerData data = Fresh();
        data.nextSeasonDate = NextSeasonDate(opened);
        // Confirms that the old season really is over when it is paid, or the route would not test
        // a new one.
        ASSERT_LE(data.nextSeasonDate, started);
        zone.Set(route.to);
        // Takes the old end as well as the present time: where the month still runs in the new
        // zone, the time alone would give an end only hours away.
        data.nextSeasonDate = SeasonAfter(data.nextSeasonDate, started);
        const std::int64_t paid = data.nextSeasonDate;
        for (std::int64_t now = started; now < started + 25 * DAY; now += HOUR) {
            // Both zones bound the same record hour after hour, so even a small shift in one of
            // them would add up and show.
            for (const char* where : {route.to, route.from}) {
                zone.Set(where);
                EXPECT_FALSE(BoundDates(data, now)) << where << " " << (now - started) / HOUR << " h on";
                ASSERT_GT(data.nextSeasonDate, now);
            }
        }
        // The month's end in the new zone, no later.
        zone.Set(route.to);
        // Moving the start on by ZONES_APART carries a start on the month's last evening into the
        // next month, and the end of that month is the one expected.
        EXPECT_EQ(paid, NextSeasonDate(started + Ticks::ZONES_APART));
        EXPECT_LE(paid - started, 31 * DAY + Ticks::ZONES_APART);
    }
}

TEST(SecretDealsRules, TheEmojiDrawEndsWhenOnlyTheLastPickIsLeft) {
    Random random(5);
    PlayerData data = Fresh();
    for (const auto [set, id] : EmojiDefs::SECRET_DEALS_EMOJI_ID) data.emojiUnlocked[set][id] = true;
    const auto [set, id] = EmojiDefs::SECRET_DEALS_EMOJI_ID[7];
    data.emojiUnlocked[set][id] = false;
    data.secretDealsEmojiId = 7;
    // The draw otherwise avoids the last pick, but here every other emoji is unlocked. It has to
    // return 7 again instead of searching on without end.
    EXPECT_EQ(DrawDealsEmoji(data, random), 7);
    data.emojiUnlocked[set][id] = true;
    // With all of them unlocked there are other emojis to choose from, so the last pick must not
    // be repeated in any of the 20 draws.
    for (int draw = 0; draw < 20; ++draw) EXPECT_NE(DrawDealsEmoji(data, random), 7);
}

TEST(LeaderboardsRules, ListsRanksAndTheSeasonReward) {
    auto players = MakePlayers();
    std::vector<int> ids = RankPlayers(players, LeaderboardsDefs::ID_FILTER_ALL_GAMES);
    // RankPlayers returns the order of the list and writes the ranks into the players. The two are
    // separate: player 0 heads this list and yet has rank 6.
    EXPECT_EQ(ids[0], 0);
    EXPECT_EQ(players[0].rank, 6);
    ids = RankPlayers(players, LeaderboardsDefs::ID_FILTER_ROULETTE);
    EXPECT_EQ(ids[0], 1);
    EXPECT_EQ(ids[1], 0);
    ids = RankPlayers(players, LeaderboardsDefs::ID_FILTER_SLOTS);
    EXPECT_EQ(ids, (std::vector{6, 4, 8, 2, 3, 0, 5, 9, 1, 7}));

    // Starts at a value that is no step, so the 0 found afterwards must have been written by
    // SeasonReward through the reference.
    int step = -1;
    EXPECT_EQ(SeasonReward(players, 0, step), 5850);
    EXPECT_EQ(step, 0);
    // 49 and 50 stand on the two sides of a border: the next step begins at 50 itself.
    EXPECT_EQ(RewardStep(49), 3);
    EXPECT_EQ(RewardStep(50), 4);
    EXPECT_FLOAT_EQ(LeaderboardsDefs::GetStepInList(), 0.1f);

    EXPECT_EQ(NextSeasonDate(At(2026, 3, 15)), Ticks::FromDate({2026, 4, 1}));
    // December has to roll over into January of the next year.
    EXPECT_EQ(NextSeasonDate(At(2026, 12, 31)), Ticks::FromDate({2027, 1, 1}));
    // A season that ended at a month's end in a zone further east ends next a month on, in any zone.
    for (const std::int64_t ended : {At(2027, 2, 1, 0) - 14 * 3600 * Ticks::PER_SECOND, At(2027, 2, 1, 0)})
        EXPECT_EQ(SeasonAfter(ended, ended + 9 * 3600 * Ticks::PER_SECOND), Ticks::FromDate({2027, 3, 1}));
    // When the game is opened months late, the next end is counted from the present time, 1 June,
    // and not one month after the old end, which would already be past.
    EXPECT_EQ(SeasonAfter(At(2027, 2, 1), At(2027, 5, 20)), Ticks::FromDate({2027, 6, 1}));
    EXPECT_EQ(SeasonName(At(2026, 7, 4)), "7/26");
}

} // namespace
} // namespace Quorvel::Casino::EventRules

namespace Quorvel::Casino::EventRules {
namespace {

// A start each day for a year, taking whatever can be taken: no countdown below zero, every event comes back, and
// nothing is paid twice.
TEST(EventRulesYear, DailyStartsForAYear) {
    Random random(11);
    PlayerData data;
    data.AfterLoad({});
    data.sessionTimeAverage = 400; // group 3: three hours, again two days after the start
    // The event's start date together with the item's index names one payout. A pair that is
    // already in the set makes insert return false, which means the same thing was paid twice.
    std::set<std::pair<std::int64_t, int>> packsTaken, dealsTaken;
    std::int64_t lastFunStart = 0, lastPrizeCheck = 0;
    int funCycles = 0, festivals = 0, prizes = 0, dealWindows = 0;
    const std::int64_t first = Ticks::FromDate({2026, 1, 1, 9});
    for (int day = 0; day < 365; ++day) {
        // The hour wanders from 9 to 13 and falls back every fifth day, so starts are 25 hours
        // apart and sometimes 20.
        const std::int64_t now = first + day * Ticks::PER_DAY + (day % 5) * Ticks::PER_HOUR;
        const Ticks::Date date = Ticks::ToDate(now);
        SCOPED_TRACE(fmt::format("{}-{}-{}", date.year, date.month, date.day));

        // Kept from before the check, so a changed start date counts as a new festival; the
        // comparison adds 0 or 1.
        const std::int64_t festivalStart = data.millionairesFestivalStartDate;
        const FestivalState festival = CheckFestival(data, now);
        EXPECT_GE(festival.countdown, 0);
        festivals += data.millionairesFestivalStartDate != festivalStart;
        if (date.day == 1) EXPECT_TRUE(festival.active);
        AddFestivalPoints(data, 1'500'000);
        // The state is a copy made by the check and stays active while packs are claimed, so the
        // loop ends when no reached pack is left. Each pass must mark its pack, or the same one
        // would be found forever.
        for (std::optional<int> pack; festival.active && (pack = FirstClaimablePack(data));) {
            EXPECT_TRUE(packsTaken.insert({data.millionairesFestivalStartDate, *pack}).second);
            MarkPackClaimed(data, *pack);
        }

        const FunState fun = CheckFun(data, now, true);
        EXPECT_GE(fun.countdown, 0);
        EXPECT_GE(fun.nextClaim, 0);
        if (fun.started) ++funCycles, lastFunStart = now;
        if (fun.active && !fun.claimed) ClaimFun(data, now);
        // The first 20 days leave time for the first regular date. Later, two starts can be 45
        // hours apart, short of the two-day wait; the cycle then begins on the third, after 70
        // hours.
        if (day > 20) EXPECT_LE(now - lastFunStart, 3 * Ticks::PER_DAY) << "the fun has stopped";

        const GrandPrizeState prize = CheckGrandPrize(data, now);
        EXPECT_TRUE(prize.active);
        EXPECT_GT(prize.countdown, 0);
        // Not asked on the first day; from then on at least 20 hours lie between two checks, more
        // than the button's wait.
        if (lastPrizeCheck) EXPECT_TRUE(prize.pointsAvailable);
        lastPrizeCheck = now;
        if (prize.pointsAvailable) {
            data.casinoGrandPrizeClaimedLoyaltyPoints = true;
            // Forty times the offered points, so that a single visit a day still climbs the ladder
            // many times within the year.
            AddGrandPrizePoints(data, prize.pointsToClaim * 40);
        }
        if (const std::optional<int> shown = ShownPrize(data)) {
            ++prizes;
            // Takes one prize a day, the highest on show. When that completes the ladder it is
            // reset at once, so the following days can climb it again.
            if (MarkPrizeClaimed(data, *shown)) ResetLadder(data);
        }

        // Kept from before the check: an offer that was running and no longer is must be reported
        // as deleted, or its panel would not learn that it went.
        const bool wasRunning = data.secretDealsActive;
        const SecretDealsState deals = CheckSecretDeals(data, now, now, random);
        EXPECT_GE(deals.countdown, 0);
        dealWindows += deals.started;
        if (deals.active)
            for (int item = 0; item < SecretDealsDefs::ItemCount(data.secretDealsType); ++item)
                if (data.secretDealsAvailable[item] > 0 && day % 3 == 0) {
                    // Deals are taken on every third day only, so windows also run with deals left
                    // in them.
                    --data.secretDealsAvailable[item];
                    EXPECT_TRUE(dealsTaken.insert({data.secretDealsStartDate, item}).second);
                }
        if (wasRunning && !deals.active) EXPECT_TRUE(deals.deleted);
    }
    EXPECT_EQ(festivals, 12);
    // Even a cycle every three days from the first regular date on gives more than a hundred in
    // the year.
    EXPECT_GT(funCycles, 100);
    EXPECT_GT(prizes, 12);
    EXPECT_EQ(dealWindows, 11);
}

} // namespace
} // namespace Quorvel::Casino::EventRules
