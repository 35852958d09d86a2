#include "core/records/player_data.h"
#include "core/records/wallet.h"
#include "poker/table/rules/audit.h"
#include "poker/table/table_player.h"
#include "support/balances.h"

#include <gtest/gtest.h>

namespace Quorvel::Casino::Poker {
namespace {

using namespace PokerDefs;
using enum DirectAction;

// A table that is left is only its record: whatever step was due when the player went, the same step is due when
// the table is opened again, and it is taken from what the record holds.
struct PokerResume : testing::Test, TablePlayer {
    // Seat 1 makes a royal flush of its two diamonds and the board; the player holds a pair of twos.
    static constexpr const char* ROYAL_FOR_SEAT_1 = "Kd 2c Qd 2s 3h Ad Jd 7c 4h Td 5h 9s";

    /// Checks where it may and calls where it must, until the step is due or the hand is paid.
    void PlayOut(Step until = Step::ClearTable) {
        for (int steps = 0; GetState(table) != State::End && GetNextStep(table) != until; ++steps) {
            ASSERT_LT(steps, 500);
            if (GetNextStep(table) != Step::MakeAction) {
                TakeStep();
                continue;
            }
            AskForAction(table);
            const bool owes = Owes(table, table.actualPlayerId);
            ASSERT_TRUE(MakeAction(table, table.actualPlayerId, {owes ? Call : Check}));
        }
    }

    /// The player leaves and comes back to a table of the same size, with their chips as they were.
    void LeaveAndReturn() {
        PlayerData player;
        SetChips(player, table.settledTotal);
        Settle(table, Wallet(player));
        ASSERT_FALSE(SitDown(table, Wallet(player), table.actualTotalPlayers, random));
    }
};

TEST_F(PokerResume, TheBestOfSevenCardsWinsFromWhereverTheHandIsTakenUp) {
    // A record has no hand ranks: they come from the seat's two cards and the board when they are needed.
    for (const Step at : {Step::MakeAction, Step::EndOfBettingRound, Step::ShowCards, Step::Pay}) {
        table = {};
        table.tutorial = false;
        Begin({5000, 5000, -1, -1, -1}, 0, ROYAL_FOR_SEAT_1);
        Act(Call), Act(Check);
        Act(Check), Act(Check);
        Act(Check), Act(Check);
        RunTo(Step::MakeAction); // On the river.
        if (at != Step::MakeAction) Act(Check), Act(Check), RunTo(at);
        LeaveAndReturn();
        ASSERT_EQ(GetNextStep(table), at);
        EXPECT_EQ(GetPlayersCards(table, 1).size(), 7u);
        EXPECT_EQ(GetSeatHand(table, 1).combination, ID_COMBINATION_ROYAL_FLUSH);
        PlayOut();
        EXPECT_EQ(table.playersTotal, (BySeat<std::int64_t>{4900, 5100, -1, -1, -1})) << int(at);
    }
}

TEST_F(PokerResume, ARoundThatHasEndedIsPottedOnce) {
    Begin({5000, 5000, 5000, -1, -1}, 0);
    Act(Raise, 400), Act(Call), Act(Call);
    NextPlayerTurn(table);
    ASSERT_EQ(GetNextStep(table), Step::EndOfBettingRound);
    const std::int64_t chips = ChipsOnTable(table);
    LeaveAndReturn();
    EndOfBettingRound(table);
    EXPECT_EQ(table.actualPots, std::vector<std::int64_t>{1200});
    EXPECT_EQ(ChipsOnTable(table), chips);
    EXPECT_EQ(GetState(table), State::Flop);
}

TEST_F(PokerResume, ARaiseStillHasToBeCalledBetweenTwoTurns) {
    Begin({5000, 5000, 5000, -1, -1}, 0);
    Act(Call), Act(Call), Act(Check);
    RunTo(Step::MakeAction);
    Act(Bet, 300);
    ASSERT_EQ(GetNextStep(table), Step::NextPlayerTurn);
    const int bettor = table.actualPlayerId;
    LeaveAndReturn();
    EXPECT_EQ(table.highestPlayersBet, 300);
    NextPlayerTurn(table);
    EXPECT_EQ(table.actualPlayerId, GetNextPlayerTurnId(table, bettor));
    AskForAction(table);
    EXPECT_FALSE(MakeAction(table, table.actualPlayerId, {Check}));
    EXPECT_EQ(MakeAction(table, table.actualPlayerId, {Call})->amount, 300);
}

TEST_F(PokerResume, APayOutTakenUpGoesOnAtTheFirstUnpaidPotAndEndsOnce) {
    // The short stack's side pot is paid first; the record then holds the main pot alone.
    Begin({100, 1000, 1000, -1, -1}, 1, "2c Ah Kh 3d As Qh 5c 7d 8c Jd 5d Kc 5h 4s");
    Act(Call), Act(Raise, 300), Act(Call);
    PlayOut(Step::Pay);
    ASSERT_EQ(table.actualPots.size(), 2u);
    Pay(table, FindPayout(table));
    LeaveAndReturn();
    ASSERT_EQ(GetNextStep(table), Step::Pay);
    const Payout main = FindPayout(table);
    EXPECT_EQ(main.winners, std::vector{0});
    Pay(table, main);
    EXPECT_EQ(GetState(table), State::End);
    EXPECT_EQ(GetNextStep(table), Step::ClearTable);
    EXPECT_TRUE(table.actualPots.empty());
    LeaveAndReturn();
    EXPECT_EQ(GetNextStep(table), Step::ClearTable);
}

TEST_F(PokerResume, WhatThePlayerPutInIsStillCountedAfterAReturn) {
    Begin({5000, 5000, -1, -1, -1}, 1, "2c Kd 2s Qd 3h Ad Jd 7c 4h Td 5h 9s");
    Act(Raise, 750);
    LeaveAndReturn();
    EXPECT_EQ(table.totalBet[PLAYER_ID], 800);
    Act(Call);
    RunTo(Step::MakeAction);
    Act(Check), Act(Check);
    RunTo(Step::MakeAction);
    Act(Bet, 200), Act(Call);
    RunTo(Step::MakeAction);
    LeaveAndReturn();
    Act(Check), Act(Check);
    RunTo(Step::ClearTable);
    EXPECT_EQ(GetHandResult(table).netLoss, 1000);
}

TEST_F(PokerResume, AnotherTableSizeForfeitsTheHandAndStartsClean) {
    Begin({5000, 5000, 5000, -1, -1}, 0);
    Act(Call), Act(Call), Act(Check);
    NextPlayerTurn(table);
    ASSERT_TRUE(table.endOfBettingFlag);
    PlayerData player;
    const WalletBalance& total = player.total;
    SetChips(player, table.settledTotal);
    Settle(table, Wallet(player));
    EXPECT_EQ(total, 4900); // The big blind stays in the pot that is given up.
    ASSERT_TRUE(SitDown(table, Wallet(player), 4, random));
    EXPECT_FALSE(table.endOfBettingFlag);
    EXPECT_EQ(table.totalBet, BySeat<std::int64_t>{});
    EXPECT_EQ(table.playersTotal[PLAYER_ID], 4900);
    // The new table's first round ends as any other.
    for (int seat = 0; seat < 4; ++seat) {
        RunTo(Step::MakeAction);
        Act(table.actualPlayerId == table.gameChipPlayerId[ID_GAME_CHIP_BB] ? Check : Call);
    }
    NextPlayerTurn(table);
    ASSERT_EQ(GetNextStep(table), Step::EndOfBettingRound);
    EndOfBettingRound(table);
    EXPECT_EQ(GetState(table), State::Flop);
    EXPECT_EQ(Audit(table), "");
}

// Chips that change hands behind the lobby reach the player's total, and chips gained in the lobby reach the stack.
TEST_F(PokerResume, ChipsWonOrPaidBehindTheLobbyAreKept) {
    struct Case {
        const char* top;
        std::int64_t lobbyGain;
        std::int64_t total; // After the hand and the return.
    };
    for (const Case& c : {Case{ROYAL_FOR_SEAT_1, 0, 4900}, Case{ROYAL_FOR_SEAT_1, 700, 5600},
                          Case{"2c Kd 2s Qd 3h Ad Jd 7c 4h Td 5h 9s", 300, 5400}}) {
        table = {};
        table.tutorial = false;
        Begin({5000, 5000, -1, -1, -1}, 0, c.top);
        PlayerData player;
        const WalletBalance& total = player.total;
        SetChips(player, 5000);
        RunTo(Step::MakeAction);
        Settle(table, Wallet(player)); // Leaves with the big blind posted.
        EXPECT_EQ(total, 4900);
        Wallet(player).Credit(Currency::Chips, c.lobbyGain, "test");
        PlayOut();
        Settle(table, Wallet(player)); // The hand ends behind the lobby.
        TakeTotal(table, total);
        EXPECT_EQ(total, c.total) << c.top;
        EXPECT_EQ(table.playersTotal[PLAYER_ID], c.total);
        Settle(table, Wallet(player));
        EXPECT_EQ(total, c.total);
    }
}

} // namespace
} // namespace Quorvel::Casino::Poker
