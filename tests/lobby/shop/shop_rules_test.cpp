/*
 * Checks the shop's rules without a shop: countdown texts, product lookup, the turning special
 * offer and the happy slot's draw and reel. Times are passed in as ticks around one fixed midnight
 * and random streams have fixed seeds, so each run gives the same results. The offer functions
 * keep their progress in PlayerData, and the reel keeps its own from spin to spin, so the calls in
 * those tests build on one another.
 */
#include "lobby/shop/rules/countdown.h"
#include "lobby/shop/rules/happy_reel.h"
#include "lobby/shop/rules/products.h"
#include "lobby/shop/rules/shop_offers.h"
#include "lobby/shop/rules/special_offer.h"
#include "support/engine_fixture.h"

namespace Quorvel::Casino::ShopRules {
namespace {

const std::int64_t MIDNIGHT = Ticks::FromDate({2026, 7, 16});

using ShopTexts = EngineTest;

TEST_F(ShopTexts, CountdownsShowDaysOnlyWhenThereAreAny) {
    // Seconds are cut, not rounded, so 86399.9 is still 23:59:59, and negative times show zero.
    // 90061 is one day, hour, minute and second. The huge value stops at 2147483647 seconds, the
    // largest 32-bit int: 24855 days and 3:14:07.
    const struct {
        double seconds;
        bool spaces, days;
        const char* text;
    } cases[]{{3725, false, false, "1:02:05"},        {86399.9, false, true, "23:59:59"},
              {86400, false, false, "1:00:00:00"},    {90061, true, false, "1 : 01 : 01 : 01"},
              {90061, false, true, "1 day 01:01:01"}, {172805, false, true, "2 days 00:00:05"},
              {-0.5, false, false, "0:00:00"},        {-70, false, false, "0:00:00"},
              {1e18, false, false, "24855:03:14:07"}};
    for (const auto& c : cases) EXPECT_EQ(CountdownTexts::GetTimeString(c.seconds, c.spaces, c.days), c.text);
    // Part 2 of 3725 seconds is its 2 minutes; part 4 comes back as 0, not as an empty text.
    EXPECT_EQ(CountdownTexts::GetPartFromTimeString(3725, 2, true), "02");
    EXPECT_EQ(CountdownTexts::GetPartFromTimeString(3725, 4, false), "0");
}

TEST(ShopProducts, AreFoundWithTheIndexInTheirOwnList) {
    using enum Product::Kind;
    // Indexes start at 0, so card 3 is 2. Secret deals count by letter across the whole list: 4g
    // is 6. An unknown id gives a default Product.
    const std::pair<const char*, Product> cases[]{
        {"quorvel_casino_piggy_bank", {PiggyBank, 0}},      {"quorvel_casino_royal_ticket", {Ticket, 1}},
        {"quorvel_casino_chips_card_3", {ChipsCard, 2}},    {"quorvel_casino_secret_deal_2a", {SecretDeal, 0}},
        {"quorvel_casino_secret_deal_4g", {SecretDeal, 6}}, {"quorvel_casino_chips_card_0", {}}};
    for (const auto& [id, product] : cases) EXPECT_EQ(FindProduct(id), product) << id;
}

TEST(ShopSpecialOffer, TurnsOnceAroundMidnight) {
    PlayerData data;
    // The first call on a fresh record succeeds even an hour early, and settles on offer 0.
    ASSERT_TRUE(TurnSpecialOfferAtMidnight(data, MIDNIGHT - Ticks::PER_HOUR));
    EXPECT_EQ(data.specialOfferId, 0);

    std::vector<int> turnedAtTenth;
    // Asks every tenth of a second from 3 seconds before midnight to 2.9 after. The turn comes at
    // -10, one second early, and the later calls must not repeat it.
    for (int tenth = -30; tenth < 30; ++tenth)
        if (TurnSpecialOfferAtMidnight(data, MIDNIGHT + tenth * Ticks::PER_SECOND / 10)) turnedAtTenth.push_back(tenth);
    EXPECT_EQ(turnedAtTenth, std::vector{-10});
    EXPECT_EQ(data.specialOfferId, 1);
    EXPECT_TRUE(TurnSpecialOfferAtMidnight(data, MIDNIGHT + Ticks::PER_DAY));
}

TEST(ShopSpecialOffer, CatchesUpByWholeDays) {
    PlayerData data;
    data.specialOfferId = 2;
    data.specialOfferLastDate = MIDNIGHT;
    // One tick short of a day counts as no day at all. Five whole days take offer 2 past the end
    // of the list and round to 1.
    EXPECT_FALSE(CatchUpSpecialOffer(data, MIDNIGHT + Ticks::PER_DAY - 1));
    EXPECT_TRUE(CatchUpSpecialOffer(data, MIDNIGHT + 5 * Ticks::PER_DAY));
    EXPECT_EQ(data.specialOfferId, 1);
    EXPECT_EQ(data.specialOfferLastDate, MIDNIGHT + 5 * Ticks::PER_DAY);
}

TEST(HappySlotDraw, FollowsTheWeightsWithoutThePreviousReward) {
    constexpr int PREVIOUS = 6, DRAWS = 80'000;
    Random random(1);
    ShopOffers::ByReward<int> counts{};
    for (int i = 0; i < DRAWS; ++i) ++counts[DrawHappySlotReward(PREVIOUS, random)];
    EXPECT_EQ(counts[PREVIOUS], 0);
    // With the previous reward left out, 80,000 draws give 1000 per percent only while the other
    // weights add up to 80, so changing PREVIOUS or the weights needs a new factor. The margin of
    // 450 is over three standard deviations, which are at most 141 here.
    for (int id = 0; id < std::ssize(counts); ++id)
        if (id != PREVIOUS) EXPECT_NEAR(counts[id], ShopOffers::HAPPY_SLOT_REWARD_PERCENTAGE[id] * 1000, 450) << id;
}

TEST(HappySlotReel, StopsOnTheDrawnRewardSpinAfterSpinAtAnyFrameRate) {
    constexpr float SPACING = 280;
    Random random(2);
    for (const float delta : {1 / 60.f, 1 / 10.f}) {
        HappyReel reel(SPACING, -1, random);
        // One reel serves all 300 spins, so position errors that add up would show. Each spin also
        // starts a third of a step off the grid.
        for (int spin = 0; spin < 300; ++spin) {
            reel.Start(reel.DrawnReward(), random);
            reel.Shift(SPACING / 3);
            std::optional<int> item;
            for (int frame = 0; !item && frame < 260; ++frame) item = reel.Roll(delta, random);
            ASSERT_TRUE(item);
            ASSERT_EQ(reel.Items()[*item].id, reel.DrawnReward());
            // Brings the landed symbol to 0; every other symbol must then lie within 1 of a
            // multiple of 280.
            reel.Shift(-reel.Items()[*item].y);
            for (const auto& symbol : reel.Items()) ASSERT_NEAR(std::remainder(symbol.y, SPACING), 0, 1);
        }
    }
}

} // namespace
} // namespace Quorvel::Casino::ShopRules
