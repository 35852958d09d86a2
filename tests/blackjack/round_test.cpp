/*
 * Checks the blackjack rules on their own, without a scene. One test replays whole cases through
 * RoundCases::Play and compares results, money and leftover cards. The others drive a Round step
 * by step through free functions: open, deal, offer choices or insurance, turn the hole card,
 * settle, pay out. Money moves through the Purse interface, so an in-memory purse shows what each
 * step books.
 */
#include "blackjack/rules/round.h"
#include "round_cases.h"

#include <gtest/gtest.h>

namespace Quorvel::Casino::Blackjack {
namespace {

/// Each seat's chips off the felt.
struct TestPurse final : Purse {
    // OpenRound is given no purse, so the opening bets are not deducted from these amounts.
    std::array<std::int64_t, SEATS> money{1'000, 1'000, 1'000};
    std::int64_t Money(int seat) const override { return money[std::size_t(seat)]; }
    void Add(int seat, std::int64_t value) override { money[std::size_t(seat)] += value; }
};

TEST(BlackjackRoundRecord, WholeRoundsPlayedByTheRulesAloneEndAsTheTableMeans) {
    for (const RoundCases::Case& c : RoundCases::All()) {
        const RoundCases::Played played = RoundCases::Play(c);
        EXPECT_EQ(played.results, c.results) << c.name;
        EXPECT_EQ(played.money - RoundCases::MONEY, c.change) << c.name;
        EXPECT_EQ(played.cardsLeft, 0u) << c.name << ": the round drew other cards than the case deals";
        for (const int bot : c.bots) EXPECT_GT(played.botMoney[std::size_t(bot)], RoundCases::BOT_MONEY) << c.name;
    }
}

TEST(BlackjackRoundRecord, HandsPlayInSeatOrderASplitsRightHandAfterItsLeftAndTheDealerLast) {
    Round round;
    TestPurse purse;
    OpenRound(round, {true, false, true}, {100, 0, 100});
    for (const int value : {8, 8}) TakeCard(round, {0, 0}, value, true);
    for (const int value : {10, 6}) TakeCard(round, {2, 0}, value, true);
    ASSERT_TRUE(OfferChoices(round, {0, 0}, 1'000));
    EXPECT_TRUE(round.seats[0].canSplit);
    // The right hand needs a bet of its own, so the purse drops from 1 000 to 900 and each hand
    // keeps one 8.
    SplitHand(round, 0, purse);
    EXPECT_EQ(round.Hand({0, 1}).bet, 100);
    EXPECT_EQ(purse.money[0], 900);
    EXPECT_EQ(round.Hand({0, 0}).sum.cardSum, 8);
    EXPECT_EQ(round.Hand({0, 1}).sum.cardSum, 8);
    EXPECT_EQ(PlayerHands(round), (std::vector<HandRef>{{0, 0}, {0, 1}, {2, 0}}));
    // An empty HandRef means the dealer, and nullopt means that no hand follows.
    EXPECT_EQ(NextHand(round, {2, 0}), HandRef{});
    EXPECT_EQ(NextHand(round, {}), std::nullopt);
    // A seat splits once, and a hand that drew may no longer double.
    ASSERT_TRUE(OfferChoices(round, {0, 0}, 1'000));
    // The left hand is a pair of eights again, yet the seat has already split; doubling stays open
    // until BeginDraw.
    TakeCard(round, {0, 0}, 8, true);
    EXPECT_FALSE(round.seats[0].canSplit);
    EXPECT_TRUE(round.Hand({0, 0}).canDouble);
    BeginDraw(round, {0, 0});
    EXPECT_FALSE(round.Hand({0, 0}).canDouble);
    // Without a seat dealt, the dealer's hand is the first and nothing is left to play against it.
    OpenRound(round, {}, {});
    EXPECT_EQ(FirstHand(round), HandRef{});
    EXPECT_TRUE(EveryPlayerHandSettled(round));
}

TEST(BlackjackRoundRecord, AHandIsSettledOnceAndAnInsuredOddBetGetsItsHalfChipBack) {
    Round round;
    TestPurse purse;
    OpenRound(round, {false, true, false}, {0, 25, 0});
    for (const int value : {10, 8}) TakeCard(round, {1, 0}, value, true);
    TakeCard(round, {}, 11, true);
    TakeCard(round, {}, 10, false);
    EXPECT_TRUE(AsksInsurance(round, 1, 1'000));
    // Half of 25 rounds down to 12, so a purse of 11 cannot cover the insurance.
    EXPECT_FALSE(AsksInsurance(round, 1, 11));
    EXPECT_EQ(Insure(round, 1, purse), 12);
    EXPECT_EQ(purse.money[1], 988);
    TurnHoleCard(round);
    // Turning the card a second time must leave the dealer's 11 and 10 at 21.
    TurnHoleCard(round);
    EXPECT_EQ(DealerSum(round), 21);
    const Settlement first = SettleHand(round, {1, 0});
    EXPECT_TRUE(first.settles);
    EXPECT_EQ(first.result, Results::Loss);
    EXPECT_TRUE(first.toDealer);
    EXPECT_EQ(first.paid, 25);
    // The 25 paid and the 12 staked on insurance make 37, which takes the purse from 988 to 1 025.
    EXPECT_EQ(first.returned, 37);
    EXPECT_FALSE(SettleHand(round, {1, 0}).settles);
    // What it returns is booked once, and the felt then holds nothing of it.
    PayOut(round, {1, 0}, first, purse);
    PayOut(round, {1, 0}, first, purse);
    EXPECT_EQ(purse.money[1], 1'025);
    EXPECT_EQ(round.seats[1].insurance, 0);
    EXPECT_TRUE(round.Hand({1, 0}).paidOut);
}

TEST(BlackjackRoundRecord, AStakeMovesNoMoreThanThePurseHoldsOrTheBetGivesBack) {
    TestPurse purse;
    std::int64_t bet = 0;
    MoveStake(bet, 2, 300, purse);
    EXPECT_EQ(bet, 300);
    EXPECT_EQ(purse.money[2], 700);
    MoveStake(bet, 2, 5'000, purse);
    // Only 700 is left to add to the 300 already bet.
    EXPECT_EQ(bet, 1'000);
    EXPECT_EQ(purse.money[2], 0);
    MoveStake(bet, 2, -1'500, purse);
    EXPECT_EQ(bet, 0);
    EXPECT_EQ(purse.money[2], 1'000);
}

} // namespace
} // namespace Quorvel::Casino::Blackjack
