/*
 * Checks the blackjack rules as plain functions and small value types, with no scene or screen.
 * The tests take hand sums, payouts, computer players' choices, chips, the shoe, seats, the order
 * of a round's steps and the moves of a turn in that order. Cards pass through as ids in the shoe
 * and as values in the sums, where 11 stands for an ace. Shoe and seat tests change one object
 * step by step, so their later expectations rest on the calls before them.
 */
#include "blackjack/rules/chip_rules.h"
#include "blackjack/rules/hand_rules.h"
#include "blackjack/rules/round_flow.h"
#include "blackjack/rules/seat_rules.h"
#include "blackjack/rules/shoe.h"
#include "blackjack/rules/turn_rules.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace Quorvel::Casino::Blackjack {
namespace {

// Cards go in one at a time through Add, so an ace is counted again as the hand grows, just as it
// would be when dealt.
HandSum Hand(const std::vector<int>& values) {
    HandSum hand;
    for (const int value : values) hand.Add(value);
    return hand;
}

TEST(BlackjackHand, OnlyOneAceCountsElevenAndASoftHandTurnsHard) {
    struct Case {
        std::vector<int> cards;
        int sum;
        std::string label;
    };
    // A label with two numbers gives the low and the high count: two aces make 2 or 12. With 11, 6
    // and 8 the high count would be 25, so the ace drops to 1 and only 15 is shown. A ten and an
    // ace read "21" alone, without their low count of 11.
    for (const Case& c : std::vector<Case>{{{11, 11}, 12, "2/12"},
                                           {{11, 6}, 17, "7/17"},
                                           {{11, 6, 8}, 15, "15"},
                                           {{10, 11}, 21, "21"},
                                           {{10, 5, 11}, 16, "16"},
                                           {{11, 11, 11, 8}, 21, "21"},
                                           {{10, 6, 10}, 26, "26"}}) {
        const HandSum hand = Hand(c.cards);
        EXPECT_EQ(hand.cardSum, c.sum) << c.label;
        EXPECT_EQ(hand.Label(), c.label);
    }
    HandSum aces = Hand({11, 11});
    aces.Remove(11); // A split of two aces leaves an ace that counts 11.
    EXPECT_EQ(aces.Label(), "1/11");
    aces.Add(10);
    EXPECT_EQ(aces.Label(), "21");
    aces.Set(0);
    EXPECT_EQ(aces.cardSum, 0);
}

TEST(BlackjackHand, CardsOfEachDeckRepeatTheirValuesAndFaces) {
    // The index is the rank within a suit: the ace comes first with 11, and the last four ranks
    // each count ten.
    const std::vector<int> values{11, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10, 10};
    for (int id = 0; id < 13; ++id) EXPECT_EQ(CardValue(id), values[std::size_t(id)]);
    // Values repeat every 13 ids, while KitCard below repeats every 52, so a second deck shows the
    // same faces as the first.
    EXPECT_EQ(CardValue(13), 11);
    EXPECT_EQ(KitCard(52), KitCard(0));
    EXPECT_EQ(KitCard(0), 12); // The ace is the last of the shared family's values.
    // Each suit turns by one rank: its ace moves to the end and the others step down. Id 14 is the
    // second suit's two, so it lands on 13, the first place of that suit.
    EXPECT_EQ(KitCard(1), 0);
    EXPECT_EQ(KitCard(14), 13);
}

TEST(BlackjackHand, PaysThreeToTwoWithTheOddHalfChipInFull) {
    using enum Results;
    // With the last argument false the result is the gain alone: 25 pays 37.5, rounded up to 38.
    // With true the bet is added, giving 38 + 25 = 63.
    EXPECT_EQ(GetWinValue(Blackjack, 25, false, 0, false), 38);
    EXPECT_EQ(GetWinValue(Blackjack, 25, false, 0, true), 63);
    EXPECT_EQ(GetWinValue(Blackjack, 1000, false, 0, true), 2500);
    EXPECT_EQ(GetWinValue(Win, 25, false, 0, false), 25);
    EXPECT_EQ(GetWinValue(Win, 1000, false, 0, true), 2000);
    EXPECT_EQ(GetWinValue(Win, 1000, false, 0, true), 2000);
    // A push yields 0 even with the last argument true, so the returned bet is not part of this
    // number.
    EXPECT_EQ(GetWinValue(Push, 25, false, 0, true), 0);
    EXPECT_EQ(GetWinValue(Loss, 1000, false, 0, true), -1000);
    EXPECT_EQ(GetWinValue(Bust, 1000, false, 0, false), 0);
    // Insured against a dealer's blackjack: the hand shows its loss, then the insurance that pays in its place.
    EXPECT_EQ(GetWinValue(Loss, 1000, true, 500, true), -1000);
    // Insurance pays two to one: 500 brings 1000, exactly the bet lost to the dealer.
    EXPECT_EQ(GetWinValue(Loss, 1000, true, 500, false), 1000);
    EXPECT_EQ(GetWinValue(Win, 0, true, 500, true), 1000);
    // Half of 25 is rounded down here, whereas the odd half chip of a blackjack is rounded up.
    EXPECT_EQ(InsuranceBet(25), 12);
}

TEST(BlackjackHand, SettlesAgainstTheDealerWithThePushFirst) {
    using enum Results;
    EXPECT_EQ(Settle(21, 21, Blackjack), Push); // 21 against a peeked blackjack.
    EXPECT_EQ(Settle(21, 17, Blackjack), None); // Paid before the turns.
    EXPECT_EQ(Settle(18, 17, None), Win);
    // A dealer over 21 loses to a lower sum, so the bust has to be considered before the sums are
    // compared.
    EXPECT_EQ(Settle(12, 22, None), Win);
    EXPECT_EQ(Settle(17, 18, None), Loss);
    // The money must cover half the bet: 500 is just enough for 1000, and 499 is not. A bet of 1
    // halves to 0 and cannot be insured, nor can a hand of 21.
    EXPECT_TRUE(MayInsure(1000, 500, 20));
    EXPECT_FALSE(MayInsure(1, 100, 20));
    EXPECT_FALSE(MayInsure(1000, 499, 20));
    EXPECT_FALSE(MayInsure(1000, 5000, 21));
    EXPECT_TRUE(DealerHits(16));
    EXPECT_FALSE(DealerHits(17));
}

TEST(BlackjackComputerPlayer, ChoosesBySumsAlone) {
    using enum Move;
    EXPECT_EQ(ChooseMove(8, false, 10, true, true), Split); // Four, four.
    EXPECT_EQ(ChooseMove(16, false, 10, false, true), Hit); // Eight, eight do not split.
    EXPECT_EQ(ChooseMove(12, true, 10, true, true), Split); // Ace, ace.
    // Pairs of calls pin the borders: a hard 16 hits against 7 and stands against 6, and a hard 12
    // hits against 3 and stands against 4. A soft 17 still draws where a soft 18 stands.
    EXPECT_EQ(ChooseMove(16, false, 7, false, true), Hit);
    EXPECT_EQ(ChooseMove(16, false, 6, false, true), Stand);
    // The last argument permits doubling; without it, the same 11 falls back to a hit.
    EXPECT_EQ(ChooseMove(11, false, 10, false, true), DoubleDown);
    EXPECT_EQ(ChooseMove(11, false, 10, false, false), Hit);
    EXPECT_EQ(ChooseMove(9, false, 7, false, true), Hit);
    EXPECT_EQ(ChooseMove(17, true, 10, false, false), Hit);
    EXPECT_EQ(ChooseMove(18, true, 10, false, false), Stand);
    EXPECT_EQ(ChooseMove(12, false, 3, false, false), Hit);
    EXPECT_EQ(ChooseMove(12, false, 4, false, false), Stand);
}

TEST(BlackjackComputerPlayer, BetsFromItsRowAndWalksIt) {
    EXPECT_EQ(AiBet(100, 0, 10'000), 30);
    // Row 1 turns 100 into 150, so a bet may exceed the first argument. The third argument caps
    // it, which is why 1000 on the same row ends at 700 below.
    EXPECT_EQ(AiBet(100, 1, 10'000), 150);
    EXPECT_EQ(AiBet(25, 2, 10'000), 20);
    EXPECT_EQ(AiBet(35, 4, 10'000), 30); // Sign 0.
    EXPECT_EQ(AiBet(5, 4, 10'000), 1);   // 0 becomes 1.
    EXPECT_EQ(AiBet(1000, 3, 10'000), 790);
    EXPECT_EQ(AiBet(1000, 1, 700), 700);
    // Rows form a ring from 0 to 299. A second argument of 0 steps forward, while 1 and 2 step
    // back, and both directions wrap at the ends.
    EXPECT_EQ(NextAiRow(299, 0), 0);
    EXPECT_EQ(NextAiRow(0, 1), 299);
    EXPECT_EQ(NextAiRow(10, 2), 9);
}

TEST(BlackjackChips, BreaksAmountsDownGreedily) {
    // BreakDown returns chip ids, so they are turned into values here to let the expectations read
    // as money.
    const auto values = [](std::int64_t amount) {
        std::vector<std::int64_t> out;
        for (const int id : BreakDown(amount)) out.push_back(CHIP_VALUES[std::size_t(id)]);
        return out;
    };
    // The largest chip that fits is taken each time: 37,600 leaves 12,600, then 2,600, then 600
    // after two chips of 1,000, then 100, then nothing.
    EXPECT_EQ(values(37'600), (std::vector<std::int64_t>{25'000, 10'000, 1'000, 1'000, 500, 100}));
    EXPECT_EQ(values(1'050), (std::vector<std::int64_t>{1'000, 50}));
    EXPECT_TRUE(values(0).empty());
    EXPECT_EQ(TempMoney(5000, 1, 0), 5000);
    EXPECT_EQ(TempMoney(5000, 3, 2), 4998);
}

// A multiset keeps duplicates, so a card held in two places shows up as surely as a lost one.
std::multiset<int> AllCards(const Shoe& shoe, const std::vector<int>& elsewhere) {
    std::multiset<int> cards(shoe.Cards().begin(), shoe.Cards().end());
    cards.insert(shoe.Tray().begin(), shoe.Tray().end());
    cards.insert(elsewhere.begin(), elsewhere.end());
    return cards;
}

TEST(BlackjackShoe, DealsItsShareBeforeTheCutCardAndKeepsEveryCard) {
    Random random(7);
    Shoe shoe(1);
    shoe.Build(0.75f, random);
    // The cut card lies among the 52 cards, hence 53.
    EXPECT_EQ(shoe.Cards().size(), 53u);
    // Cards are drawn from the back, so those behind the cut card's index come out before it: 0.75
    // of 52 is 39.
    EXPECT_EQ(int(shoe.Cards().size()) - 1 - shoe.CutCardPosition(), 39); // Cards above the cut card.

    std::vector<int> dealt;
    while (!shoe.NeedsShuffle()) dealt.push_back(shoe.Draw(random));
    EXPECT_EQ(dealt.size(), 40u); // The 40th draw passes over the cut card.
    std::vector<int> cutOut{shoe.CutCardId()};
    std::vector<int> elsewhere = dealt;
    // Draw passes over the cut card without returning it, so it is added by hand to complete the
    // ids 0 to 52.
    elsewhere.push_back(shoe.CutCardId());
    std::multiset<int> expected;
    for (int id = 0; id <= 52; ++id) expected.insert(id);
    EXPECT_EQ(AllCards(shoe, elsewhere), expected);

    // The shoe runs dry in mid-game: the tray refills it and the cut card stays out.
    for (const int card : dealt) shoe.Discard(card);
    // Of 53 cards, 40 were dealt and the cut card is out, which leaves these 12. They are not
    // discarded, so the tray still holds 40.
    for (int i = 0; i < 12; ++i) shoe.Draw(random);
    EXPECT_TRUE(shoe.Cards().empty());
    EXPECT_GE(shoe.Draw(random), 0);
    EXPECT_TRUE(shoe.Refilled());
    // The refill brings back the 40 discards, and the draw that caused it takes one of them.
    EXPECT_EQ(shoe.Cards().size(), 39u);
    // A refill does not count as a new shoe, so the shuffle is still due.
    EXPECT_TRUE(shoe.NeedsShuffle());
}

TEST(BlackjackShoe, TheSpreadGaugesTheCut) {
    // The chosen place in the spread is scaled to the whole stack: 5 / 20 of 52 is 13, and 14 / 20
    // is 36.4, rounded to 36.
    EXPECT_EQ(Shoe::CutIndex(5, 20, 1), 13);
    EXPECT_EQ(Shoe::CutIndex(14, 20, 1), 36);
    EXPECT_EQ(Shoe::CutIndex(5, 16, 2), 32); // 32.5, halves to even.

    Random random(3);
    Shoe shoe(1);
    shoe.Build(0.75f, random);
    while (!shoe.NeedsShuffle()) shoe.Discard(shoe.Draw(random));
    const std::vector<int> stack = shoe.Gather(random);
    // Gather leaves the cut card out of the stack; Fill puts it back in at the chosen depth.
    EXPECT_EQ(stack.size(), 52u);
    shoe.Fill(stack, Shoe::CutIndex(5, 20, 1));
    EXPECT_FALSE(shoe.NeedsShuffle());
    EXPECT_EQ(stack.front(), shoe.Cards().back()); // The stack's bottom is dealt first.
    // Index 39 of 53 has 13 cards behind it, so the cut index counts the cards dealt before the
    // cut card.
    EXPECT_EQ(52 - shoe.CutCardPosition(), 13);
}

TEST(BlackjackShoe, RebuildsCountsAndCutPositionOnly) {
    Random random(5);
    Shoe shoe(1);
    // The two counts must add up to the full deck and its cut card: 20 + 33 = 53 is accepted,
    // while 20 + 20 is refused.
    EXPECT_TRUE(shoe.Rebuild(20, 33, 5, random));
    EXPECT_EQ(shoe.Cards().size(), 20u);
    EXPECT_EQ(shoe.Tray().size(), 33u);
    EXPECT_EQ(shoe.CutCardPosition(), 5);
    EXPECT_FALSE(shoe.Rebuild(20, 20, 5, random));
}

TEST(BlackjackShoe, PutsTheTutorialCardsOnTop) {
    Random random(11);
    Shoe shoe(4);
    shoe.Build(0.75f, random);
    const std::vector<int> values{6, 5, 5, 10, 10, 10};
    shoe.PlaceAtBeginning(values);
    for (const int value : values) EXPECT_EQ(CardValue(shoe.Draw(random)), value);
    // The placed cards are taken from within the shoe, not added to it: 209 less the six drawn.
    EXPECT_EQ(shoe.Cards().size(), 52u * 4 + 1 - values.size());
}

TEST(BlackjackSeats, TurnsGoInSeatOrderAndTheDealerLast) {
    BlackjackPlayerData table;
    table.tutorial = false;
    table.playerYouActive = {true, false, true};
    table.playerBotActive = {false, true, false};
    table.numberOfPlayers = 3;
    // The seats dealt open the round, and play in that order.
    const auto order = [&table] {
        std::array<bool, SEATS> dealt{};
        for (int seat = 0; seat < SEATS; ++seat) dealt[std::size_t(seat)] = IsDealt(table, seat);
        Round round;
        OpenRound(round, dealt, {});
        return PlayerHands(round);
    };
    EXPECT_EQ(order(), (std::vector<HandRef>{{0, 0}, {1, 0}, {2, 0}}));
    table.tutorial = true; // Only the tutorial's seat is dealt.
    EXPECT_EQ(order(), (std::vector<HandRef>{{0, 0}}));
    // Seat 0 is still human, so an active middle seat takes the tutorial ahead of a lower one.
    table.playerYouActive[1] = true;
    EXPECT_EQ(TutorialSeat(table), 1);
    EXPECT_EQ(order(), (std::vector<HandRef>{{1, 0}}));
}

TEST(BlackjackSeats, TheChoiceNeverRemovesTheLastHumanSeatAndFillsTheTable) {
    using enum SeatButton;
    BlackjackPlayerData table;
    table.tutorial = false;
    table.playerYouActive = {false, true, false};
    table.numberOfPlayers = 1;
    // The lone human seat offers no button, since removing it would leave nobody to play.
    EXPECT_EQ(ChooseSeatButtons(table).buttons, (std::array{Add, Hidden, Add}));

    EXPECT_TRUE(AddBot(table, 0, 0));
    EXPECT_EQ(table.playerBotTotal[0], 1); // Never seated with nothing.
    EXPECT_TRUE(AddPlayer(table, 2));
    EXPECT_FALSE(AddPlayer(table, 2));
    EXPECT_EQ(table.numberOfPlayers, 3);
    SeatChoice full = ChooseSeatButtons(table);
    // With humans on seats 1 and 2, either may leave, so no button is hidden.
    EXPECT_EQ(full.buttons, (std::array{Remove, Remove, Remove}));
    EXPECT_EQ(full.nameKeys, (std::array<std::string, 3>{"player_bot", "player_you", "player_you"}));

    EXPECT_TRUE(RemovePlayer(table, 2));
    EXPECT_TRUE(AddBot(table, 2, 7000));
    full = ChooseSeatButtons(table);
    EXPECT_EQ(full.buttons, (std::array{Remove, Hidden, Remove}));
    // Computer players are numbered from 1 in seat order, skipping the human between them, who
    // gets -1 here.
    EXPECT_EQ(full.numbers, (std::array{1, -1, 2}));

    table.playerBotTotal[0] = 2000;
    EXPECT_TRUE(RemovePlayer(table, 0));
    EXPECT_TRUE(AddBot(table, 0, 9000));
    EXPECT_EQ(table.playerBotTotal[0], 2000); // What an earlier computer player left stays its stake.
    RemovePlayer(table, 0);
    // Only the stakes of seats without a computer player are cleared: seat 0 loses its 2000, while
    // seat 2 keeps its 7000.
    DeleteTempTotals(table);
    EXPECT_EQ(table.playerBotTotal[0], 0);
    EXPECT_EQ(table.playerBotTotal[2], 7000);
    EXPECT_EQ(table.numberOfPlayers, 2);
}

/// Plays a round's steps from a fresh table with that up card and hole card, and lists them.
std::vector<RoundStep> RoadOfRound(int upCard, int holeCard) {
    Round round;
    std::vector<RoundStep> road;
    while (true) {
        const RoundStep step = GetNextStep(round);
        // The steps form a circle, so a second PrepareShoe marks a complete round; the empty check
        // lets the first one through.
        if (!road.empty() && step == RoundStep::PrepareShoe) return road;
        road.push_back(step);
        // These two steps bring a card that decides the road, so they have finishing calls of
        // their own.
        if (step == RoundStep::Deal)
            FinishDeal(round, upCard);
        else if (step == RoundStep::Peek)
            FinishPeek(round, holeCard);
        else
            FinishStep(round, step);
        // A flow that never returns to its start would hang the test; this way it ends with a road
        // that matches no case.
        if (road.size() > 20) return road;
    }
}

TEST(BlackjackRound, TheUpCardAndTheHoleChooseTheRoad) {
    using enum RoundStep;
    const std::vector<RoundStep> start{PrepareShoe, TakeBets, BotBets, Deal};
    const auto with = [&](std::vector<RoundStep> rest) {
        std::vector<RoundStep> road = start;
        road.insert(road.end(), rest.begin(), rest.end());
        return road;
    };
    struct Case {
        int up, hole;
        std::vector<RoundStep> road;
    };
    // An up card of 10 or 11 leads to a peek, and only the ace offers insurance first. A total of
    // 21 ends the round right after the peek. Two aces make 12, so play goes on and the insurance
    // is collected.
    const std::vector<Case> cases{
        {7, 10, with({PayBlackjacks, Turns, DealerTurn, EndGame})},
        {9, 11, with({PayBlackjacks, Turns, DealerTurn, EndGame})}, // No peek under a nine.
        {10, 11, with({Peek, EndGame})},
        {10, 10, with({Peek, PayBlackjacks, Turns, DealerTurn, EndGame})},
        {11, 10, with({OfferInsurance, Peek, EndGame})},
        {11, 9, with({OfferInsurance, Peek, CollectInsurance, PayBlackjacks, Turns, DealerTurn, EndGame})},
        {11, 11, with({OfferInsurance, Peek, CollectInsurance, PayBlackjacks, Turns, DealerTurn, EndGame})},
        {10, 0, with({Peek, PayBlackjacks, Turns, DealerTurn, EndGame})}, // A dealer without a hole card.
        {0, 0, with({PayBlackjacks, Turns, DealerTurn, EndGame})},
    };
    for (const Case& c : cases) EXPECT_EQ(RoadOfRound(c.up, c.hole), c.road) << c.up << " over " << c.hole;
}

TEST(BlackjackRound, ANewShoeForgetsTheLastRound) {
    Round round;
    FinishDeal(round, 11);
    FinishPeek(round, 10);
    // The later check for a cleared flag would prove nothing unless the flag was set first.
    ASSERT_TRUE(round.dealerBlackjack);
    FinishStep(round, RoundStep::EndGame);
    FinishStep(round, RoundStep::PrepareShoe);
    EXPECT_EQ(round.upCard, 0);
    EXPECT_FALSE(round.dealerBlackjack);
    EXPECT_EQ(GetNextStep(round), RoundStep::TakeBets);
}

TEST(BlackjackTurn, APairSplitsOnceAndADoubleNeedsTheBet) {
    struct Case {
        std::vector<int> values;
        bool hasSplit;
        std::int64_t money, bet;
        bool split;
    };
    // The money must match the bet in full: 100 against 100 splits, and 99 does not. Values are
    // compared rather than faces, and only a hand of exactly two cards qualifies.
    const std::vector<Case> cases{
        {{8, 8}, false, 100, 100, true},     {{10, 10}, false, 100, 50, true}, // A king and a ten count as a pair.
        {{8, 8}, true, 100, 100, false},                                       // Once a seat.
        {{8, 8}, false, 99, 100, false},     {{8, 9}, false, 100, 100, false},
        {{8, 8, 8}, false, 100, 100, false}, {{8}, false, 100, 100, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MaySplit(c.values, c.hasSplit, c.money, c.bet), c.split) << c.values.size() << " " << c.money;
    EXPECT_TRUE(MayDoubleDown(100, 100));
    EXPECT_FALSE(MayDoubleDown(99, 100));
}

TEST(BlackjackTurn, AChoiceIsPlayedAsTheHandAllowsAndTheCardEndsTheTurn) {
    using enum Move;
    // A split that is not allowed becomes a stand, while a double that is not allowed becomes a
    // hit.
    EXPECT_EQ(PlayableMove(Split, false, true), Stand);
    EXPECT_EQ(PlayableMove(Split, true, true), Split);
    EXPECT_EQ(PlayableMove(DoubleDown, true, false), Hit);
    EXPECT_EQ(PlayableMove(DoubleDown, false, true), DoubleDown);
    EXPECT_EQ(PlayableMove(Hit, false, false), Hit);
    EXPECT_TRUE(StandsUnasked(21));
    EXPECT_FALSE(StandsUnasked(20));

    struct Case {
        int sum;
        bool doubled, timedOut;
        AfterCard after;
    };
    // The bust is judged first, so 22 is a bust even when doubled and timed out. Otherwise 21, a
    // double or a timeout ends the turn, and a plain 20 may draw again.
    const std::vector<Case> cases{
        {22, false, false, AfterCard::Bust}, {22, true, true, AfterCard::Bust},  {21, false, false, AfterCard::Over},
        {12, true, false, AfterCard::Over},  {12, false, true, AfterCard::Over}, {20, false, false, AfterCard::Again},
    };
    for (const Case& c : cases) EXPECT_EQ(AfterHit(c.sum, c.doubled, c.timedOut), c.after) << c.sum;
}

TEST(BlackjackSeats, ComputerPlayersBetOnlyBesideAHumanAndFollowAHumanSeat) {
    BlackjackPlayerData table;
    table.tutorial = false;
    table.playerYouActive = {false, false, true};
    table.playerBotActive = {true, false, false};
    table.numberOfPlayers = 2;
    EXPECT_TRUE(BotsBet(table));
    Random random(7);
    // Seat 2 is the only human one, so every draw must return it, whatever the random numbers are.
    for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(PickHumanSeat(table, random), 2);
    table.tutorial = true;
    EXPECT_FALSE(BotsBet(table));
    table.tutorial = false;
    table.numberOfPlayers = 1; // A count that lost its computer player.
    EXPECT_FALSE(BotsBet(table));
    table.numberOfPlayers = 2;
    // The count still says two, but no computer player is seated, so the count alone does not let
    // them bet.
    table.playerBotActive = {};
    EXPECT_FALSE(BotsBet(table));
}

} // namespace
} // namespace Quorvel::Casino::Blackjack
