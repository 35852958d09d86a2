/*
 * Tests the rules that work on the stored roulette record, without a scene. Many tests write the
 * record as an interrupted game would leave it, call PrepareRecord as a start does, and compare
 * chips, table and statistics. Where a cut-off round is booked, the call is repeated to show that
 * the second one changes nothing. The last tests cover the choice of an affordable chip, the
 * repeat of the last bets and the stepping counter.
 */
#include "core/records/player_data.h"
#include "core/records/roulette_player_data.h"
#include "core/records/wallet.h"
#include "core/util/money.h"
#include "roulette/rules/counter.h"
#include "roulette/rules/record_setup.h"
#include "roulette/rules/round.h"
#include "roulette/rules/statistics.h"
#include "roulette_strategies/rules/run.h"
#include "support/balances.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace Quorvel::Casino::Roulette {
namespace {

using Amounts = std::vector<std::int64_t>;

struct RouletteRecord : testing::Test {
    // The tutorial is off because PrepareRecord clears the table of an unfinished one.
    RoulettePlayerData record{.tutorial = false};
    PlayerData player;
    const WalletBalance& total = player.total; // Changed by the rules through `wallet` alone.
    Wallet wallet{player};

    RouletteRecord() { SetChips(player, 5'000); }

    // Puts one chip on the table without touching the wallet: the stake stays in the total until
    // the net result is booked, so a lost 100 turns 5,000 into 4,900.
    void LayTable(std::int64_t bet) {
        record.bet = bet;
        record.savedGame = record.betsInLayout = true;
        record.savedCurrentChipsCount = record.savedCurrentChipsStepsCount = 1;
    }
};

TEST_F(RouletteRecord, ASpinThatWasCutOffIsSettledExactlyOnce) {
    const struct {
        // A difference of 0 still clears the table, since a number was drawn. The last case adds
        // 100 to one below the maximum and has to stop at the maximum.
        std::int64_t before, difference, after;
    } cases[] = {{5'000, 3'500, 8'500}, {5'000, -5'000, 0}, {5'000, 0, 5'000}, {Money::MAX - 1, 100, Money::MAX}};
    for (const auto& c : cases) {
        LayTable(100);
        SetChips(player, c.before);
        record.allIn = true;
        record.newWinningNumber = 17;
        record.newBalanceDifference = c.difference;
        PrepareRecord(record, wallet, RouletteStrategies::EndsRun);
        PrepareRecord(record, wallet, RouletteStrategies::EndsRun);
        EXPECT_EQ(total, c.after);
        EXPECT_EQ(record.savedCurrentChipsCount, 0);
        EXPECT_FALSE(record.betsInLayout || record.allIn);
    }
}

TEST_F(RouletteRecord, ASpinCutOffOnItsWayBackToIdleIsBookedWholeAndOnce) {
    // 100 on red loses to 6, cut off at each step of its way back to idle; then 300 on red wins 600 on 16.
    const struct {
        SpinStage stage;
        bool numberShown, paid;
        // win includes the stake and earned does not: 600 on 300 adds 300 to earned, while the
        // highest win becomes 600.
        std::int64_t win, bet, total, earned, lost;
        int wins, losses;
    } cases[] = {
        {SpinStage::NumberKnown, false, false, 0, 100, 4'900, 0, 100, 0, 1},
        {SpinStage::NumberKnown, true, false, 0, 100, 4'900, 0, 100, 0, 1},
        {SpinStage::ResultRecorded, true, false, 0, 100, 4'900, 0, 100, 0, 1},
        {SpinStage::ResultRecorded, true, true, 0, 100, 4'900, 0, 100, 0, 1},
        {SpinStage::ResultRecorded, true, false, 600, 300, 5'300, 300, 0, 1, 0},
        {SpinStage::ResultRecorded, true, true, 600, 300, 5'300, 300, 0, 1, 0},
    };
    for (const auto& c : cases) {
        record = {.tutorial = false};
        SetChips(player, 5'000);
        LayTable(c.bet);
        const int number = c.win > 0 ? 16 : 6;
        const std::int64_t net = c.win - c.bet;
        record.pendingSpinStage = c.stage;
        record.pendingSpinWin = c.win;
        record.pendingSpinBet = c.bet;
        record.newWinningNumber = number;
        record.newBalanceDifference = net;
        // A view onto the record: what is added through it lands in the record's fields for the
        // current wheel.
        WheelStatistics wheel = WheelStatistics::Of(record);
        // Replays what the round had done before the cut. Taking the number leaves -1 behind, so
        // PrepareRecord must not count it a second time.
        if (c.numberShown) wheel.AddNumber(std::exchange(record.newWinningNumber, -1));
        if (c.stage == SpinStage::ResultRecorded && net < 0) wheel.AddLost(-net);
        // The chips are paid here while the stage still says ResultRecorded, so PrepareRecord has
        // to finish the round without paying again.
        if (c.paid) SettleRound(record, wallet, net);

        PrepareRecord(record, wallet, RouletteStrategies::EndsRun);
        PrepareRecord(record, wallet, RouletteStrategies::EndsRun);
        const auto stage = std::string(c.paid ? "paid " : "") + std::to_string(int(c.stage));
        EXPECT_EQ(total, c.total) << stage;
        EXPECT_EQ(record.statsLastNumbersEU[0], number) << stage;
        EXPECT_EQ((std::vector{record.statsLastNumbersCount[0], int(record.statsNumbersAllTimeEU[std::size_t(number)]),
                               record.statsWinsAllTimeEU, record.statsLossesAllTimeEU}),
                  (std::vector{1, 1, c.wins, c.losses}))
            << stage;
        EXPECT_EQ((Amounts{record.statsEarnedAllTimeEU, record.statsLostAllTimeEU, record.statsHighestWinAllTimeEU}),
                  (Amounts{c.earned, c.lost, c.win}))
            << stage;
        // A start ends the session, so the round counts in the all-time figures and not in the
        // session's.
        EXPECT_EQ(record.statsLossesSessionEU + record.statsWinsSessionEU + record.bet, 0) << stage;
        // Its result waits for the challenges, once, however often the game starts before they hear it.
        EXPECT_EQ(TakeBookedResult(record), std::optional<std::int64_t>(net)) << stage;
        EXPECT_EQ(TakeBookedResult(record), std::nullopt) << stage;
        EXPECT_EQ(record.pendingSpinStage, SpinStage::Idle);
    }
}

TEST_F(RouletteRecord, ACutOffSpinIsPaidFromItsOwnWinAndStakeWhicheverMarkOfItsChipsIsLost) {
    // A loss of 100 and a win of 600 on 300, each with every mark that its chips are unpaid, and with each one lost
    // to a damaged file; a spin paid before the cut is paid no more.
    const struct {
        // bet and difference mark unpaid chips; stake and win are the spin's own figures. One mark
        // that is not 0 is enough: {0, 300, 300, 600} pays 600 - 300. With both at 0, as in the
        // last two rows, the spin is already paid and the total stays.
        std::int64_t bet, difference, stake, win, before, after;
    } cases[] = {
        {100, -100, 100, 0, 5'000, 4'900}, {100, 0, 100, 0, 5'000, 4'900},     {0, -100, 100, 0, 5'000, 4'900},
        {100, -100, 0, 0, 5'000, 4'900},   {300, 300, 300, 600, 5'000, 5'300}, {300, 0, 300, 600, 5'000, 5'300},
        {0, 300, 300, 600, 5'000, 5'300},  {0, 0, 100, 0, 4'900, 4'900},       {0, 0, 300, 600, 5'300, 5'300},
    };
    for (const auto& c : cases) {
        record = {.tutorial = false};
        SetChips(player, c.before);
        record.bet = c.bet;
        record.newBalanceDifference = c.difference;
        record.newWinningNumber = c.win > 0 ? 16 : 6;
        record.pendingSpinStage = SpinStage::NumberKnown;
        record.pendingSpinBet = c.stake;
        record.pendingSpinWin = c.win;
        PrepareRecord(record, wallet, RouletteStrategies::EndsRun);
        PrepareRecord(record, wallet, RouletteStrategies::EndsRun);
        EXPECT_EQ(total, c.after) << c.bet << " " << c.difference << " " << c.stake;
        EXPECT_EQ(record.statsWinsAllTimeEU + record.statsLossesAllTimeEU, 1);
    }
}

TEST_F(RouletteRecord, ARunTakesTheStepOfARoundThatWasCutOff) {
    // Martingale from 100 with 3 rounds, the second one under way: lost, it doubles; lost where the chips no longer
    // cover the double, the run ends.
    for (std::int64_t chips : {5'000, 250}) {
        record = {.tutorial = false};
        SetChips(player, chips);
        record.strategyActualBet[0] = record.strategyMinBet[0] = 100;
        record.strategyRoundsCount[0] = 3;
        // Armed after the bets and rounds are set; the two CountRound calls then leave 1 of the 3
        // rounds.
        RouletteStrategies::ArmRun(record, 0, total);
        RouletteStrategies::CountRound(record);
        RouletteStrategies::CountRound(record);
        LayTable(100);
        record.pendingSpinStage = SpinStage::NumberKnown;
        record.pendingSpinBet = 100;
        record.newBalanceDifference = -100;
        record.newWinningNumber = 6;

        PrepareRecord(record, wallet, RouletteStrategies::EndsRun);
        PrepareRecord(record, wallet, RouletteStrategies::EndsRun);
        // After the loss, 4,900 covers the next stake of 200, but 250 - 100 = 150 does not. The
        // run's figures are the same either way, and a step taken twice would show in them as a
        // stake of 400.
        EXPECT_EQ(record.strategyActive, chips == 5'000);
        EXPECT_EQ((Amounts{record.selectedStrategyActualBet, record.selectedStrategyActualBalance,
                           record.selectedStrategyActualRoundsCount}),
                  (Amounts{200, -100, 1}));
    }
}

TEST_F(RouletteRecord, ATableThatWasNotSpunIsKept) {
    LayTable(100);
    // No number, difference or pending stage is set, so nothing tells of a spin, and both chip and
    // total stay.
    PrepareRecord(record, wallet, RouletteStrategies::EndsRun);
    EXPECT_EQ(total, 5'000);
    EXPECT_EQ(record.savedCurrentChipsCount, 1);
}

TEST_F(RouletteRecord, AnUnfinishedTutorialStartsAnewUnlessItsChipIsTooDear) {
    // 1,000 is just enough for the tutorial to go on, and one less ends it. Step, bet and table
    // are cleared in both cases.
    for (std::int64_t chips : {1'000, 999}) {
        LayTable(100);
        record.tutorial = true;
        record.tutorialStep = 4;
        SetChips(player, chips);
        PrepareRecord(record, wallet, RouletteStrategies::EndsRun);
        EXPECT_EQ(record.tutorial, chips == 1'000);
        EXPECT_EQ(record.tutorialStep + record.bet + record.savedCurrentChipsCount, 0);
    }
}

TEST_F(RouletteRecord, AnOldListOfNumbersMovesIntoTheStatistics) {
    record.statsFlag = false;
    record.statsWinsAllTimeUS = 5;
    // 37 is not on the European wheel that this record uses, so it moves over as 0.
    record.lastNumbers = {4, 37, 9};
    record.lastNumbersCount = 3;
    PrepareRecord(record, wallet, RouletteStrategies::EndsRun);

    const WheelStatistics wheel = WheelStatistics::Of(record);
    EXPECT_EQ(wheel.History(), (std::vector{4, 0, 9}));
    EXPECT_EQ((std::vector{wheel.allTime.order[4], wheel.allTime.order[0], wheel.allTime.order[9]}),
              (std::vector{0, 1, 2}));
    EXPECT_EQ(wheel.allTime.hits[0], 1);
    // The old totals go along with the old list: the 5 wins set above are gone, and the moved
    // numbers do not count for the session.
    EXPECT_EQ(wheel.session.hits[0] + record.lastNumbersCount + record.statsWinsAllTimeUS, 0);
}

TEST_F(RouletteRecord, EachWheelKeepsItsOwnStatisticsAndAStartEndsOnlyTheSession) {
    record.americanRoulette = true;
    WheelStatistics wheel = WheelStatistics::Of(record);
    // These are 21 numbers, one more than the all-time list keeps, so 17 drops out there. The
    // session still ranks it 20, counted back from the newest at 0; -1 marks a number that has not
    // come up.
    for (int number = 17; number <= 37; ++number) wheel.AddNumber(number);
    wheel.AddEarned(70);
    wheel.RaiseHighestWin(200);
    wheel.RaiseHighestWin(100);
    EXPECT_EQ(record.statsLastNumbersCount, (std::array{0, 20}));
    EXPECT_EQ(record.statsLastNumbersCountSession, (std::array{0, 21}));
    EXPECT_EQ(record.statsLastNumbersUS.front(), 37);
    EXPECT_EQ(record.statsLastNumbersUS.back(), 18);
    EXPECT_EQ(record.statsNumbersOrderSessionUS[17], 20);
    EXPECT_EQ(record.statsNumbersOrderSessionUS[16], -1);

    PrepareRecord(record, wallet, RouletteStrategies::EndsRun);
    EXPECT_EQ((Amounts{record.statsEarnedAllTimeUS, record.statsHighestWinAllTimeUS, record.statsNumbersAllTimeUS[37]}),
              (Amounts{70, 200, 1}));
    EXPECT_EQ(record.statsEarnedSessionUS + record.statsNumbersSessionUS[37] + record.statsEarnedAllTimeEU, 0);
}

TEST_F(RouletteRecord, TheSelectedChipStaysAffordable) {
    const struct {
        // The selected chip stays if the chips not yet staked cover it, otherwise a lower one is
        // taken: 5,000 - 4,400 = 600 brings 6 down to 5. With bets laid and too little left for a
        // chip, the selection stays. Chip 17 gives way to 6 once 100 is staked, but is picked on
        // an empty table when 5 is all there is.
        std::int64_t total, bet;
        int selected, expected;
    } cases[] = {{5'000, 0, 4, 4},     {5'000, 0, 0, 1},   {5'000, 4'400, 6, 5}, {5'000, 5'000, 6, 6},   {5, 0, 1, 17},
                 {5'005, 5'000, 1, 1}, {5'000, 0, 17, 17}, {5'000, 100, 17, 6},  {Money::MAX, 0, 16, 16}};
    for (const auto& c : cases) {
        record.bet = c.bet;
        record.betsInLayout = c.bet > 0;
        record.selectedChipId = c.selected;
        EXPECT_EQ(AffordableChip(record, c.total), c.expected) << c.total << " with " << c.bet << " staked";
    }
}

TEST_F(RouletteRecord, TheLastBetsNeedTheirValueUnlessTheyWereAllIn) {
    record.savedGame = record.savedLastBets = true;
    record.savedLastBetValue = 1'000;
    record.savedLastChipsCount = 1;
    EXPECT_TRUE(CanAffordLastBets(record, 1'000));
    EXPECT_FALSE(CanAffordLastBets(record, 999));
    // With this chip the saved value of 1,000 no longer matters, and a balance of 1 will do.
    record.savedLastChipsValueId[0] = Chips::CHIP_ALLIN_ID;
    EXPECT_TRUE(CanAffordLastBets(record, 1));
    EXPECT_FALSE(CanAffordLastBets(record, 0));
}

TEST(Counter, WalksInQuarters) {
    const auto walk = [](std::int64_t from, std::int64_t to) {
        Counter counter;
        counter.Jump(from);
        Amounts shown;
        // The value is recorded after each step, so the list holds the end point but not the
        // start.
        for (counter.Aim(to); counter.IsCounting(); shown.push_back(counter.Shown())) counter.Step();
        return shown;
    };
    // A step is a quarter of the whole way, rounded down: from 10 to 0 it is 2, which takes five
    // steps, and from 0 to 7 it is 1, which takes seven. On the way to Money::MAX the remainder
    // takes a fifth step.
    EXPECT_EQ(walk(0, 1'000), (Amounts{250, 500, 750, 1'000}));
    EXPECT_EQ(walk(10, 0), (Amounts{8, 6, 4, 2, 0}));
    EXPECT_EQ(walk(0, 7).size(), 7u);
    EXPECT_EQ(walk(0, Money::MAX).size(), 5u);
}

} // namespace
} // namespace Quorvel::Casino::Roulette
