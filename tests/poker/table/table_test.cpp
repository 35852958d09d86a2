/*
 * Tests the poker rules on a table without a screen, from the first draw for the dealer to payment
 * and the next hand. Some tests stack the deck and check exact results, others play thousands of
 * random steps and check what must hold after each. Chips pass between the table and the player's
 * record: Settle brings the table's result into the total, while TakeTotal and SitDown bring the
 * total to the table.
 */
#include "core/records/player_data.h"
#include "core/records/wallet.h"
#include "core/util/money.h"
#include "poker/table/rules/audit.h"
#include "poker/table/table_player.h"
#include "support/balances.h"

#include <gtest/gtest.h>

namespace Quorvel::Casino::Poker {
namespace {

using namespace PokerDefs;
using enum DirectAction;

// Inheriting TablePlayer lets a test use table, random and the step methods as its own. The
// fixture is built anew for each test, so each starts from the same seed.
struct PokerTable : testing::Test, TablePlayer {
    PlayerData player;
    const WalletBalance& total = player.total; // 250 000, changed by the rules through `wallet` alone.
    // Declared after player, which it is built on: members are initialised in order of
    // declaration.
    Wallet wallet{player};
};

TEST_F(PokerTable, BlindsAndOpponentsMatchThePlayersChips) {
    // The expected blinds are a hundredth of the stack cut down to whole hundreds, but at least
    // 100: 99'999 gives 999, then 900, while 9'999 would give 0 and so gets 100.
    for (auto [stack, blind] : {std::pair{0, 100}, {9'999, 100}, {20'000, 200}, {99'999, 900}, {250'000, 2'500}})
        EXPECT_EQ(GetBigBlindValue(stack), blind);
    // Totals go to the nearest hundred, and the midpoint 10'050 goes down. In the third case 35%
    // off 300 would be 195, yet 300 is kept.
    EXPECT_EQ(GetComputerTotal(10'050, 0), 10'000);
    EXPECT_EQ(GetComputerTotal(10'051, 0), 10'100);
    EXPECT_EQ(GetComputerTotal(300, -0.35f), 300);

    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(SitDown(table, wallet, 2 + i % 4, random));
        ASSERT_EQ(CountSeats(table, IsInHand), 2 + i % 4);
        // The bounds are the player's 250'000 less and plus 35%. The player's own stack passes the
        // same check.
        for (std::int64_t stack : table.playersTotal)
            ASSERT_TRUE(stack == EMPTY_SEAT || (stack % 100 == 0 && stack >= 162'500 && stack <= 337'500)) << stack;
    }
}

TEST_F(PokerTable, OnlyTiedSeatsDrawAgain) {
    SitDown(table, wallet, 5, random);
    // Seats 3, 4, 0, 1 and 2 draw first, and the kings of seats 3 and 1 tie. Both then draw a five
    // and tie again, and at last the jack of seat 1 beats the three of seat 3, so seat 1 gets the
    // button.
    StackDeck("Kh 2s 9d Ks Qc 5h 5d 3c Jc");
    std::vector<int> seats;
    // The draw is stepped by hand because TakeStep drops the seat that DealInitialDrawCard
    // returns. The inner loop deals one round, and FindHighestCard then ends the draw or leaves
    // the tied seats due for another.
    for (RunTo(Step::DealInitialDrawCard); !table.initialDrawComplete; FindHighestCard(table))
        while (IsDrawCardDue(table)) seats.push_back(DealInitialDrawCard(table).seat);
    EXPECT_EQ(seats, (std::vector{3, 4, 0, 1, 2, 3, 1, 3, 1}));
    EXPECT_EQ(table.gameChipPlayerId, (std::array{1, 2, 3}));
}

TEST_F(PokerTable, TheBoardComesThreeOneOneAfterABurnAndTheButtonMovesOneSeat) {
    Begin({5000, 5000, 5000, 5000, 5000}, 4);
    EXPECT_EQ(table.gameChipPlayerId, (std::array{4, 0, 1}));
    std::string board;
    while (GetState(table) != State::End) {
        // The step is noted before it is taken, as taking it changes what GetNextStep returns.
        const Step step = GetNextStep(table);
        if (step == Step::BurnCard) board += 'b';
        if (step == Step::DealCommunityCard) board += 'c';
        if (step == Step::MakeAction) {
            AskForAction(table);
            // Calling or checking keeps all five seats in, so no fold can end the hand before the
            // board is full.
            MakeAction(table, table.actualPlayerId, {Owes(table, table.actualPlayerId) ? Call : Check});
        } else {
            TakeStep();
        }
    }
    EXPECT_EQ(board, "bcccbcbc");
    // Nobody has bet more than the blind of 100 out of 5000, so no seat empties and the button
    // moves exactly one place, from 4 round to 0.
    RunTo(Step::StartNextHand);
    EXPECT_EQ(table.gameChipPlayerId, (std::array{0, 1, 2}));
}

TEST_F(PokerTable, TheTutorialEndsInARoyalFlushFromAnyStack) {
    for (std::int64_t start : {1, 99, 100, 1'050, 5'000, 250'000}) {
        for (int i = 0; i < 30; ++i) {
            // A fresh Table brings the tutorial back, while random runs on, so the 30 passes do
            // not repeat each other.
            table = {};
            SetChips(player, start);
            SitDown(table, wallet, 5, random);
            // Stopping before the payment leaves the cards and bets in place for the checks below.
            RunTo(Step::Pay);
            ASSERT_EQ(table.gameChipPlayerId[ID_GAME_CHIP_D], PLAYER_ID);
            ASSERT_EQ(GetSeatHand(table, PLAYER_ID).combination, ID_COMBINATION_ROYAL_FLUSH);
            ASSERT_EQ(Audit(table), "");
            RunTo(Step::ClearTable);
            Settle(table, wallet);
            ASSERT_GT(total, start);
            ASSERT_FALSE(table.tutorial);
        }
    }
}

TEST_F(PokerTable, AnUnfinishedTutorialGivesItsBetsBack) {
    table.tutorial = true;
    SitDown(table, wallet, 2, random);
    // By the first burn the opening bets are in, so settling takes 3'500 from the total. Leaving
    // the tutorial there must not cost the player: sitting down again starts a new table and
    // restores the 250'000.
    RunTo(Step::BurnCard);
    Settle(table, wallet);
    EXPECT_EQ(total, 246'500);
    EXPECT_TRUE(SitDown(table, wallet, 2, random));
    EXPECT_EQ(total, 250'000);
    EXPECT_EQ(table.playersTotal[PLAYER_ID], 250'000);
}

TEST_F(PokerTable, APlayerWithoutChipsSitsOut) {
    SetChips(player, 0);
    SitDown(table, wallet, 2, random);
    EXPECT_EQ(GetNextStep(table), Step::Rest);
    // The tutorial's table, too, deals nobody in.
    table = {};
    SetChips(player, 0);
    SitDown(table, wallet, 2, random);
    EXPECT_TRUE(table.tutorial);
    EXPECT_EQ(GetNextStep(table), Step::Rest);
    EXPECT_FALSE(IsInHand(table, PLAYER_ID));
    table.tutorial = false;
    SitDown(table, wallet, 4, random);
    // With four seats a hand is played to its payment without the player. Sitting out is not
    // folding, so neither flag may be set.
    RunTo(Step::Pay);
    EXPECT_FALSE(IsInHand(table, PLAYER_ID) || table.foldFlag[PLAYER_ID]);
}

TEST_F(PokerTable, AnAllInSeatGetsLobbyGainsAtTheNextHand) {
    SetChips(player, 1000);
    // The aces win this board. After the all-in the total is 0, the lobby adds 700, and the pot of
    // twice 1000 makes 2700.
    Begin({total, 5000, -1, -1, -1}, 1, "Ah 2c As 7d 5c Kd 9c Jd 5d 3c 5h 4s");
    Act(Raise, 950);
    Settle(table, wallet);
    SetChips(player, total + 700);
    // The seat is all in, so the 700 must stay out of the running hand; otherwise the player could
    // bet chips gained after the cards were dealt.
    TakeTotal(table, total);
    EXPECT_EQ(table.playersTotal[PLAYER_ID], 0);
    Act(Call);
    RunTo(Step::ClearTable);
    Settle(table, wallet);
    TakeTotal(table, total);
    EXPECT_EQ(total, 2700);
    EXPECT_EQ(table.playersTotal[PLAYER_ID], 2700);
}

TEST_F(PokerTable, ShortStacksLeaveAndTheButtonMovesOn) {
    Begin({5000, 5000, 99, 5000, -1}, 1);
    ClearTable(table);
    SeatNextHand(table, true);
    EXPECT_FALSE(IsSeated(table, 2));
    // Seat 2 cannot cover the blind of 100 with 99 chips and leaves. The button passes from 1 over
    // it to 3, and the blinds skip the empty seat 4.
    EXPECT_EQ(table.gameChipPlayerId, (std::array{3, 0, 1}));
    EXPECT_EQ(GetPlayersOrder(table), (BySeat<int>{0, 1, -1, 2, -1}));
    // With seat 3 broke and the player away only seat 1 is left, too few for a hand.
    table.playersTotal[3] = 0;
    SeatNextHand(table, false);
    EXPECT_EQ(GetNextStep(table), Step::Rest);
    EXPECT_FALSE(table.savedGame);
}

TEST_F(PokerTable, TheLargestFortuneDoesNotWrap) {
    SetChips(player, Money::MAX);
    SitDown(table, wallet, 5, random);
    for (int step = 0; step < 20'000; ++step) {
        TakeStep();
        Settle(table, wallet);
        // A sum that wrapped would turn up as a negative number; EMPTY_SEAT is the lowest value a
        // stack may hold.
        ASSERT_GE(std::ranges::min(table.playersTotal), EMPTY_SEAT);
        ASSERT_GE(GetTotalPot(table), 0);
        // Refilling a broke player keeps the sums near the limit for the rest of the run.
        if (total == 0) {
            SetChips(player, Money::MAX);
            TakeTotal(table, total);
        }
    }
}

// The player leaves at random moments, gains or spends chips in the lobby, and sits down again.
TEST_F(PokerTable, ChipsAreNeverMadeOrLost) {
    for (int hand = 0; hand < 20'000; ++hand) {
        BySeat<std::int64_t> start{};
        // Seats 0 and 1 are never empty, so there are always two players. Drawing the power of two
        // first makes small stacks common: with a bound of 64 a seat cannot cover the blind, which
        // brings about all-ins and side pots.
        for (int seat = 0; seat < MAX_PLAYERS; ++seat)
            start[seat] =
                seat > 1 && random.Range(0, 3) == 0 ? EMPTY_SEAT : 1 + random.Range(0, 1 << random.Range(6, 14));
        Begin(start, random.Range(0, 2));
        SetChips(player, start[PLAYER_ID]);
        std::int64_t chips = ChipsOnTable(table);

        for (int steps = 0; GetState(table) != State::End; ++steps) {
            ASSERT_LT(steps, 1000);
            if (random.Range(0, 25) == 0) {
                Settle(table, wallet);
                const std::int64_t before = table.playersTotal[PLAYER_ID];
                SetChips(player, std::max<std::int64_t>(total + random.Range(-300, 300), 0));
                ASSERT_FALSE(SitDown(table, wallet, table.actualTotalPlayers, random));
                // What the lobby visit added or took is no gain or loss of the hand, so both the
                // expected sum and the player's starting stack move with it. An all-in seat that
                // takes nothing moves them by 0.
                chips += table.playersTotal[PLAYER_ID] - before;
                start[PLAYER_ID] += table.playersTotal[PLAYER_ID] - before;
            }
            if (GetNextStep(table) == Step::MakeAction && random.Range(0, 12) == 0)
                Act(Fold); // As a time-out does, even when a check is free.
            else
                TakeStep();
            ASSERT_EQ(Audit(table), "") << "hand " << hand;
            ASSERT_EQ(ChipsOnTable(table), chips) << "hand " << hand;
        }
        for (int seat = 0; seat < MAX_PLAYERS; ++seat) {
            std::int64_t matched = 0;
            // A seat may win from each other seat no more than it bet itself. With bets of 100,
            // 300 and 300, the first can gain 200 at most and the second 100 + 300 = 400.
            for (int other = 0; other < MAX_PLAYERS; ++other)
                if (other != seat) matched += std::min(table.totalBet[other], table.totalBet[seat]);
            ASSERT_LE(table.playersTotal[seat] - start[seat], matched) << "hand " << hand;
        }
    }
}

} // namespace
} // namespace Quorvel::Casino::Poker
