/*
 * Plays scripted hands on a table record and checks who acts, what is refused, how chips are
 * layered into pots and who is paid. Begin takes the stacks by seat, with -1 for an empty one,
 * then the dealer's seat and, where the cards matter, the order of the deck. The blinds are 50 and
 * 100, and a raise counts the chips added now, not the total reached. The last tests sample the
 * computer players' random choices.
 */
#include "engine/base/console.h"
#include "poker/table/table_player.h"

#include <gtest/gtest.h>
#include <set>

namespace Quorvel::Casino::Poker {
namespace {

using namespace PokerDefs;
using enum DirectAction;
using Amounts = std::vector<std::int64_t>;

struct PokerBetting : testing::Test, TablePlayer {
    /// Plays one round with these actions and tells who took them.
    std::vector<int> Round(const std::vector<Decision>& decisions) {
        std::vector<int> seats;
        for (const Decision& decision : decisions) seats.push_back(Act(decision.action, decision.betRaiseValue).seat);
        // The turn must move on after the last action before the end of the round falls due. A
        // list of decisions that stops while a seat still has to act fails the check below.
        NextPlayerTurn(table);
        EXPECT_EQ(GetNextStep(table), Step::EndOfBettingRound);
        EndOfBettingRound(table);
        return seats;
    }
};

TEST_F(PokerBetting, TurnsGoRoundUntilNobodyOwes) {
    Begin({5000, 5000, -1, 5000, 5000}, 0);
    EXPECT_EQ(Round({{Call}, {Call}, {Call}, {Check}}), (std::vector{4, 0, 1, 3})); // The big blind has its say.
    EXPECT_EQ(Round({{Check}, {Check}, {Check}, {Check}}), (std::vector{1, 3, 4, 0}));
    EXPECT_EQ(Round({{Check}, {Bet, 200}, {Fold}, {Raise, 500}, {Fold}, {Call}}), (std::vector{1, 3, 4, 0, 1, 3}));
    EXPECT_EQ(Round({{Bet, 100}, {Call}}), (std::vector{3, 0}));
    EXPECT_EQ(GetState(table), State::Showdown);
    // 400 from the first round, nothing from the second, 500 each from seats 0 and 3 in the third
    // and 200 from the last.
    EXPECT_EQ(table.actualPots, Amounts{1600});
}

TEST_F(PokerBetting, HeadsUpTheDealerIsTheBigBlindAndActsLast) {
    Begin({5000, -1, 5000, -1, -1}, 0, "2h 3h 4h 5h");
    EXPECT_EQ(table.gameChipPlayerId, (std::array{0, 2, 0}));
    EXPECT_EQ(Round({{Call}, {Check}}), (std::vector{2, 0}));
    // Cards go out one at a time from the seat after the dealer, so seat 0 gets the second and the
    // fourth.
    EXPECT_EQ(GetSeatCards(table, 0), ParseCards("3h 5h"));
    EXPECT_EQ(Round({{Check}, {Check}}), (std::vector{2, 0}));
}

TEST_F(PokerBetting, OnlyTheSeatThatIsAskedMayActAndOnlyOnce) {
    Begin({5000, 5000, 5000, -1, -1}, 0);
    RunTo(Step::MakeAction);
    // The step is due, but no seat has been asked yet.
    EXPECT_FALSE(MakeAction(table, 0, {Call}));
    AskForAction(table);
    EXPECT_FALSE(MakeAction(table, 1, {Call}));
    // Seat 0 owes the big blind, so it cannot check. The refusal leaves the question open for the
    // fold that follows.
    EXPECT_FALSE(MakeAction(table, 0, {Check}));
    EXPECT_TRUE(MakeAction(table, 0, {Fold}));
    EXPECT_FALSE(MakeAction(table, 0, {Raise, 5000}));
    EXPECT_EQ(table.playersTotal[0], 5000);
}

TEST_F(PokerBetting, NoSeatPutsInMoreThanItHas) {
    std::vector<std::string> lines;
    const Console::Sink before =
        Console::SetSink([&lines](Console::Level, const std::string& text) { lines.push_back(text); });
    Begin({30, 400, 250, -1, -1}, 1);
    const Action raise = Act(Raise, 1050);
    // The sink holds a reference to the local lines, so it has to be replaced before they go out
    // of scope.
    Console::SetSink(before);
    EXPECT_EQ(std::ranges::count(lines, "playerId: 0 > ALL IN"), 1);
    EXPECT_EQ(table.actualBet[0], 30); // Of the big blind.
    EXPECT_TRUE(table.allInFlag[0]);
    EXPECT_TRUE(raise.allIn);
    EXPECT_EQ(raise.amount, 400);
    // Seat 2 has 200 left behind its small blind of 50. All of it reaches only 250 against a bet
    // of 400, so the raise is taken as a call.
    const Action shortRaise = Act(Raise, 900);
    EXPECT_EQ(shortRaise.action, Call);
    EXPECT_EQ(shortRaise.amount, 200);
    RunTo(Step::Pay);
    // The seats put in 30, 400 and 250, which slices into 3 x 30, 2 x 220 and 1 x 150.
    EXPECT_EQ(table.actualPots, (Amounts{90, 440, 150}));
}

TEST_F(PokerBetting, FoldedChipsAreSlicedLikeTheOthers) {
    Begin({100, 5000, 5000, 5000, -1}, 1);
    Round({{Call}, {Raise, 1000}, {Raise, 2950}, {Call}, {Fold}});
    // Seat 2 adds 2950 to its blind of 50, making 3000. The all-in 100 caps the first pot at 4 x
    // 100; the second takes 900 from the folded seat 1 and 2900 each from seats 2 and 3.
    EXPECT_EQ(table.actualPots, (Amounts{400, 6700}));
    EXPECT_EQ(table.playersPlayingForActualPots[0], (BySeat<bool>{true, false, true, true, false}));
    EXPECT_EQ(table.playersPlayingForActualPots[1], (BySeat<bool>{false, false, true, true, false}));
}

TEST_F(PokerBetting, ChipsThatNobodyCanWinGoBack) {
    Begin({30, 1000, -1, -1, -1}, 0);
    Round({{Fold}});
    RunTo(Step::ClearTable);
    // Seat 0 can match only 30 of the small blind of 50, so seat 1 gets 20 back even though it
    // folded: 1000 - 50 + 20 = 970.
    EXPECT_EQ(table.playersTotal, (BySeat<std::int64_t>{60, 970, -1, -1, -1}));
}

TEST_F(PokerBetting, SidePotsArePaidFirstAndOddChipsGoAfterTheDealer) {
    // The short stack has aces; seats 1 and 3 tie on the rest.
    Begin({100, 1000, 1000, 1000, -1}, 1, "2c Kh Ah Ks 3d Qh As Qs 5c 7d 8c Jd 5d Kc 5h 4s");
    Round({{Call}, {Raise, 201}, {Call}, {Call}});
    Round({{Check}, {Bet, 100}, {Call}, {Fold}});
    Round({{Check}, {Check}});
    Round({{Check}, {Check}});
    RunTo(Step::Pay);
    const Payout side = FindPayout(table);
    // The side pot is 3 x 101 + 2 x 100 = 503. The odd chip goes to seat 3, which is reached
    // before seat 1 when counting on from the dealer at seat 1.
    EXPECT_EQ(side.shares, (BySeat<std::int64_t>{0, 251, 0, 252, 0}));
    Pay(table, side);
    // Paying the side pot removes it from the record, so the same call now finds the main pot of 4
    // x 100.
    const Payout main = FindPayout(table);
    EXPECT_EQ(main.shares, (BySeat<std::int64_t>{400, 0, 0, 0, 0}));
    Pay(table, main);
    const HandResult result = GetHandResult(table);
    EXPECT_TRUE(result.won);
    EXPECT_EQ(result.combination, ID_COMBINATION_ONE_PAIR);
    EXPECT_EQ(result.netLoss, 0);
}

TEST_F(PokerBetting, AnUncalledBetComesBackButIsNoWin) {
    Begin({1000, 400, -1, -1, -1}, 1, "2c Ah 7d As 5c Kd 9c Jd 5d 3c 5h 4s");
    Round({{Raise, 950}, {Call}});
    RunTo(Step::ClearTable);
    // Seat 1 can match only 400 of the 1000, so 600 return although its aces win the rest.
    EXPECT_EQ(table.playersTotal[0], 600);
    EXPECT_FALSE(GetHandResult(table).won);
    EXPECT_EQ(GetHandResult(table).netLoss, 400);
}

TEST_F(PokerBetting, ChoicesMadeAheadMeetTheBet) {
    Begin({5000, 5000, 5000, -1, -1}, 0);
    RunTo(Step::MakeAction);
    EXPECT_EQ(ResolveIndirectAction(table, IndirectAction::CheckFold)->action, Fold);
    EXPECT_EQ(ResolveIndirectAction(table, IndirectAction::CallAny)->action, Call);
    // A plain check has no answer while a bet is owed, so the result is empty.
    EXPECT_FALSE(ResolveIndirectAction(table, IndirectAction::Check));
    Round({{Call}, {Call}, {Check}});
    EXPECT_EQ(ResolveIndirectAction(table, IndirectAction::CheckFold)->action, Check);
}

TEST_F(PokerBetting, ComputerBetsClimbALadderOfBigBlinds) {
    const auto ladder = [&](std::int64_t owed, std::int64_t limit) {
        std::set<std::int64_t> seen;
        // With 300 draws a rung is very unlikely to stay unseen; the set sorts them and drops
        // repeats.
        for (int i = 0; i < 300; ++i) seen.insert(GetRandomBetRaiseValue({100, owed, 0, 5000, limit}, random));
        return Amounts(seen.begin(), seen.end());
    };
    EXPECT_EQ(ladder(0, 350), (Amounts{100, 200, 300, 350}));
    EXPECT_EQ(ladder(150, 400), (Amounts{200, 300, 400}));
    EXPECT_EQ(ladder(200, 400), (Amounts{300, 400}));
    // The next rung is 1000, past the limit, so the answer is 0. With nothing owed, as below, a
    // limit under one big blind is still bet.
    EXPECT_EQ(ladder(950, 980), Amounts{0});
    EXPECT_EQ(ladder(0, 60), Amounts{60});
}

TEST_F(PokerBetting, ComputerPlayersFollowTheOddsOfTheirType) {
    Begin({5000, 5000, -1, -1, -1}, 1);
    Round({{Call}, {Check}});
    Act(Bet, 500);
    NextPlayerTurn(table);
    const auto percent = [&](DirectAction action) {
        int count = 0;
        for (int i = 0; i < 20'000; ++i) count += Decide(table, random).action == action;
        // At 20 000 draws the standard error is below 0.4 points, so a margin of 1.5 rarely fails
        // by chance.
        return count / 200.0;
    };
    table.playersType[1] = 0;
    EXPECT_NEAR(percent(Fold), 30, 1.5);
    EXPECT_NEAR(percent(Raise), 20, 1.5);
    table.playersType[1] = 4;
    EXPECT_NEAR(percent(Fold), 80, 1.5);
    table.playersTotal[1] = 400; // Calling takes everything: half of the folds are taken back.
    EXPECT_NEAR(percent(Fold), 40, 1.5);
    table.playersTotal[1] = 99;
    EXPECT_EQ(percent(Call), 100);
}

} // namespace
} // namespace Quorvel::Casino::Poker
