/*
 * Follows a slot spin from the machine's file to its settled result, then checks the arithmetic of
 * bets, counters, jackpot and tournament clock. LoadMachine or ParseMachine yields a machine,
 * GridAt turns reel positions into a grid, FindWins lists what a grid pays and Settle sums those
 * wins. The tests of wins use grids from Middle on SmallMachine, so two known paylines decide the
 * outcome. The bet rules take plain numbers and run without an engine.
 */
#include "core/defs/games_defs.h"
#include "engine/device/device.h"
#include "slots/rules/bet_rules.h"
#include "slots/rules/machines.h"
#include "slots/rules/wins.h"
#include "support/engine_fixture.h"

#include <fmt/format.h>

namespace Quorvel::Casino::Slots {
namespace {

using enum ReelValue;

class MachinesTest : public EngineTest {};

/// One payline across the middle row, and one across the top.
SlotMachineData SmallMachine() {
    // The order of the lines matters: index 0 is the middle row and index 1 the top, and the tests
    // compare Payline with these numbers.
    SlotMachineData machine = *LoadMachine("slot1").machine;
    machine.m_paylines = {machine.m_paylines[0], machine.m_paylines[1]};
    return machine;
}

/// The middle row as given; every other cell holds a picture that never completes a line.
Grid Middle(std::array<ReelValue, 5> row) {
    Grid grid;
    // Cells are addressed as [reel][row], with row 0 on top. The cast gives the values 1 to 5
    // across the top, so no two cells of that line match.
    for (int reel = 0; reel < REEL_COUNT; ++reel) grid[reel] = {ReelValue(1 + reel % 9), row[reel], Pic9};
    grid[0][2] = grid[2][2] = Pic8;
    return grid;
}

TEST_F(MachinesTest, TheShippedMachinesLoadWithTheirLimitsAndPaylines) {
    const std::array<std::int64_t, 3> minBets{1'000, 10'000, 100'000};
    const std::array<std::size_t, 3> paylines{10, 25, 50};
    for (int id = 0; id < 3; ++id) {
        const MachineLoad load = LoadMachine(fmt::format("slot{}", id + 1));
        ASSERT_TRUE(load.machine) << load.error;
        EXPECT_EQ(load.machine->m_minBet, minBets[id]);
        EXPECT_EQ(load.machine->m_maxBet, minBets[id] * 10);
        EXPECT_EQ(load.machine->m_paylines.size(), paylines[id]);
        EXPECT_EQ(load.machine->m_raisePerSecond, minBets[id] / 10);
        EXPECT_EQ(load.machine->Element(0, 0).Value(), Pic6);
        EXPECT_EQ(load.machine->Element(0, 5).Value(), Bonus);
    }
}

// A machine is its row and its file: the file the row names must call the machine by the row's name, or its symbols
// would show no pictures, and must hold the bets and paylines that the lobby's card shows of it.
TEST_F(MachinesTest, EachRowNamesAFileThatAgreesWithItAndWithTheLobbysCard) {
    for (int id = 0; id < MACHINE_COUNT; ++id) {
        const MachineKind& kind = MACHINES[std::size_t(id)];
        const MachineLoad load = LoadMachine(kind.file);
        ASSERT_TRUE(load.machine) << load.error;
        EXPECT_EQ(load.machine->name, kind.assetName) << kind.file;
        // Addresses are compared, so the lookup must return this very row. If two rows shared a
        // name, one of them would fail here.
        EXPECT_EQ(MachineNamed(load.machine->name), &kind) << kind.file;
        EXPECT_EQ(ThemePrefix(load.machine->name), kind.picturePrefix) << kind.file;
        EXPECT_EQ(load.machine->m_minBet, kind.betMin) << kind.file;
        EXPECT_EQ(load.machine->m_maxBet, kind.betMax) << kind.file;
        EXPECT_EQ(int(load.machine->m_paylines.size()), kind.paylines) << kind.file;
    }
    EXPECT_EQ(MachineNamed("NO SUCH MACHINE"), nullptr);
    EXPECT_EQ(ThemePrefix("slot1"), "");
}

TEST_F(MachinesTest, ABadFileIsRefusedWithItsNameAndReason) {
    const std::string good = *Device::ReadShipped("data/slots/slot1.json");
    const auto broken = [&good](std::string_view from, std::string_view to) {
        std::string text = good;
        // If the shipped file no longer holds the searched text, find gives npos and replace
        // throws out_of_range, so a stale case fails instead of parsing an unchanged file.
        text.replace(text.find(from), from.size(), to);
        return ParseMachine(text, "slotX.json");
    };
    // Each case holds the text to find, its replacement and a part of the expected error. After
    // the first case the changed strips keep 33 symbols, so their length is not what gets them
    // refused. In "11131" the 3 lies beyond the rows 0 to 2.
    const std::vector<std::tuple<std::string_view, std::string_view, std::string_view>> cases{
        {"63173B5979178357161531J831W351524", "63173B5979178357161531J831W35152", "strip 0 needs 33"},
        {"63173B5979178357161531J831W351524", "63173B597917835716153XJ831W351524", "unknown symbol"},
        {"63173B5979178357161531J831W351524", "631736597917835716153 J831W351524", "unknown symbol"},
        {"63173B5979178357161531J831W351524", "631731597917835716153J1831W351524", "strip 0 lacks Bonus"},
        {"\"winPerPoint\": 100000", "\"winPerPoint\": 0", "winPerPoint"},
        {"\"minBet\": 1000", "\"minBet\": 20000", "minBet <= maxBet"},
        {"\"minBet\": 1000", "\"minBet\": 0", "0 < minBet"},
        {"\"11111\"", "\"11131\"", "leaves the reels"},
        {"\"prefix\"", "\"prefixes\"", "\"prefix\" is missing"},
        {"{", "[", "not valid JSON"},
    };
    for (const auto& [from, to, reason] : cases) {
        const MachineLoad load = broken(from, to);
        EXPECT_FALSE(load.machine) << to;
        EXPECT_NE(load.error.find("slotX.json"), std::string::npos) << load.error;
        EXPECT_NE(load.error.find(reason), std::string::npos) << load.error;
    }
}

TEST_F(MachinesTest, TheGridShowsThePositionsAroundTheMiddleWrappingAroundTheStrip) {
    const SlotMachineData machine = SmallMachine();
    // Reel 0 is 6 3 1 7 3 B … 5 2 4: position 0 in the middle has 4 above it.
    const Grid grid = GridAt(machine, {0, 32, 5, 0, 0});
    // A strip has 33 positions, so the cell above position 0 is position 32, the closing 4, and
    // the cell below is position 1.
    EXPECT_EQ(grid[0], (std::array{Pic4, Pic6, Pic3}));
    EXPECT_EQ(grid[1][1], machine.Element(1, 32).Value());
    EXPECT_EQ(grid[1][2], machine.Element(1, 0).Value());
    EXPECT_EQ(grid[2][1], machine.Element(2, 5).Value());
}

TEST_F(MachinesTest, PaylinesPayGroupsWithTheirWildsWhereverTheyStand) {
    const SlotMachineData machine = SmallMachine();
    const std::int64_t bet = 1'000; // Ten hundreds.
    const std::int64_t three1 = 28 * 10, four1 = 84 * 10, five1 = 280 * 10, three2 = 28 * 10;
    struct Case {
        std::array<ReelValue, 5> row;
        std::vector<std::int64_t> wins;
    };
    // A wild joins a group that has at least two cells of its own. Four Pic1 and a wild are paid
    // once as five, 280 × 10 = 2'800, and not also as four. Five wilds have no group to join and
    // pay nothing.
    const std::vector<Case> cases{
        {{Pic1, Pic3, Pic1, Pic4, Pic1}, {three1}},         // not next to each other
        {{Pic1, Pic1, Wild, Pic2, Pic2}, {three1, three2}}, // both groups take the wild
        {{Wild, Wild, Wild, Pic1, Pic2}, {}},               // a group needs two cells
        {{Wild, Wild, Pic1, Pic1, Pic2}, {four1}},
        {{Pic1, Pic1, Pic1, Wild, Wild}, {five1}},
        {{Pic1, Pic1, Pic1, Pic1, Wild}, {five1}},
        {{Wild, Wild, Wild, Wild, Wild}, {}},
        {{Pic1, Pic1, Pic3, Pic4, Pic5}, {}},
        {{Pic1, Pic1, Pic1, Pic1, Pic3}, {four1}},
    };
    for (const Case& each : cases) {
        std::vector<std::int64_t> wins;
        for (const SlotWin& win : FindWins(machine, Middle(each.row), bet, 0)) {
            EXPECT_EQ(win.Type, SlotWinType::Regular);
            EXPECT_EQ(win.Payline, 0);
            wins.push_back(win.Win);
        }
        EXPECT_EQ(wins, each.wins) << int(each.row[0]) << int(each.row[1]) << int(each.row[2]) << int(each.row[3])
                                   << int(each.row[4]);
    }
    // Its wild cells follow the group's.
    const auto wins = FindWins(machine, Middle({Wild, Wild, Pic1, Pic1, Pic2}), bet, 0);
    EXPECT_EQ(wins[0].Elements, (std::vector<Cell>{{2, 1}, {3, 1}, {0, 1}, {1, 1}}));
}

TEST_F(MachinesTest, RewardsCountWholeHundredsOfTheBet) {
    const SlotMachineData machine = SmallMachine();
    const Grid grid = Middle({Pic9, Pic9, Pic9, Pic3, Pic4});
    // A bet of 150 holds one whole hundred and pays 140 once; 99 holds none. That win of 0 must
    // still be listed, because at(0) throws on an empty list.
    for (const auto [bet, win] :
         std::vector<std::pair<std::int64_t, std::int64_t>>{{150, 140}, {99, 0}, {1'000, 1'400}})
        EXPECT_EQ(FindWins(machine, grid, bet, 0).at(0).Win, win) << bet;
}

TEST_F(MachinesTest, JackpotsBonusesAndOrder) {
    SlotMachineData machine = SmallMachine();
    Grid grid = Middle({Bonus, Bonus, Bonus, Bonus, Pic3});
    grid[0][0] = grid[1][0] = grid[2][0] = Pic7;
    grid[3][0] = grid[4][0] = Bonus; // The top row: 7 7 7 B B.
    // The five jackpot symbols fill the bottom row, which neither payline of this machine crosses,
    // so they win by their number and not by a line.
    for (int reel = 0; reel < 5; ++reel) grid[reel][2] = Jackpot;

    auto wins = FindWins(machine, grid, machine.m_maxBet, 5'000'000);
    ASSERT_EQ(wins.size(), 3u);
    EXPECT_EQ(wins[0].Type, SlotWinType::Jackpot);
    EXPECT_EQ(wins[0].Win, 5'000'000);
    EXPECT_EQ(wins[1].Type, SlotWinType::Bonus);
    EXPECT_EQ(wins[1].Elements.size(), 4u);
    EXPECT_EQ(wins[2].Payline, 1);
    EXPECT_EQ(wins[2].Win, 84 * 100);

    // Below the highest bet a jackpot is shown but pays nothing; six symbols are none at all.
    EXPECT_EQ(FindWins(machine, grid, machine.m_maxBet - 1'000, 5'000'000)[0].Win, 0);
    // The sevens on the top line still win, so the list is not empty and its first entry can be
    // read.
    grid[0][1] = Jackpot;
    EXPECT_NE(FindWins(machine, grid, machine.m_maxBet, 5'000'000)[0].Type, SlotWinType::Jackpot);
}

TEST_F(MachinesTest, SettlingDoublesLineWinsAtFourInARowAndSetsTheFreeBets) {
    const SlotMachineData machine = SmallMachine();
    const std::vector<SlotWin> wins{{SlotWinType::Jackpot, {}, 700, -1},
                                    {SlotWinType::Bonus, {{0, 0}, {1, 0}, {2, 0}}, 0, -1},
                                    {SlotWinType::Bonus, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}, 0, -1},
                                    {SlotWinType::Regular, {}, 2'000, 0}};
    const SpinResult streak = Settle(machine, wins, 4, 7);
    // Only the line win of 2'000 is doubled; the jackpot's 700 is added once. A streak of 4 stays
    // 4, while 2 becomes 3 and doubles nothing.
    EXPECT_EQ(streak.win, 700 + 4'000);
    EXPECT_EQ(streak.jackpotWin, 700);
    EXPECT_EQ(streak.freeBets, 30); // The last bonus sets them.
    EXPECT_EQ(streak.winStreak, 4);
    EXPECT_EQ(Settle(machine, wins, 2, 0).win, 2'700);
    EXPECT_EQ(Settle(machine, wins, 2, 0).winStreak, 3);

    const SpinResult bonusOnly = Settle(machine, {wins[1]}, 3, 2);
    // A bonus pays no chips, so it ends the streak of 3, but its 10 free bets replace the 2 passed
    // in.
    EXPECT_EQ(bonusOnly.winStreak, 0);
    EXPECT_EQ(bonusOnly.freeBets, 10);
    EXPECT_EQ(Settle(machine, {}, 3, 2).freeBets, 2);
}

TEST(BetRulesTest, ButtonsAndStepsKeepTheBetWithinTheLimitsAndTheChips) {
    const BetLimits limits{1'000, 10'000};
    struct Case {
        std::int64_t bet, total;
        bool minus, plus;
    };
    // Minus needs a bet above the lowest; plus needs room below the highest bet and chips left to
    // stake. With 900 chips even the lowest bet is out of reach and both are off.
    for (const Case& each : std::vector<Case>{{1'000, 50'000, false, true},
                                              {5'000, 50'000, true, true},
                                              {10'000, 50'000, true, false},
                                              {2'500, 2'500, true, false},
                                              {1'000, 900, false, false}})
        EXPECT_EQ(std::pair(BetButtonsFor(each.bet, each.total, limits).minus,
                            BetButtonsFor(each.bet, each.total, limits).plus),
                  std::pair(each.minus, each.plus))
            << each.bet << " of " << each.total;

    EXPECT_EQ(BetAfterPlus(1'000, 2'500, limits), 2'000);
    // One step is the lowest bet, 1'000: 2'000 + 1'000 is cut to the 2'500 chips at hand, as 9'500
    // + 1'000 below is cut to the limit of 10'000.
    EXPECT_EQ(BetAfterPlus(2'000, 2'500, limits), 2'500);
    EXPECT_TRUE(IsAllIn(2'500, 2'500, limits));
    // Staking every chip is not all in when the bet is also the highest allowed.
    EXPECT_FALSE(IsAllIn(10'000, 10'000, limits));
    EXPECT_EQ(BetAfterPlus(9'500, 10'200, limits), 10'000);
    EXPECT_EQ(BetAfterMinus(1'500, limits), 1'000);
    EXPECT_EQ(BetAfterMinus(10'000, limits), 9'000);
    EXPECT_EQ(BetAfterMax(50'000, {10'000, 100'000}), 50'000);
}

TEST(BetRulesTest, CountsMoveAtLeastOneChipAndJumpWithoutTime) {
    // A count over d seconds takes d × d ÷ frame time steps.
    EXPECT_EQ(CountStep(0, 6'000, 1, 0.125f), 750);
    EXPECT_EQ(CountStep(0, 6'000, 0.5f, 0.125f), 3'000);
    EXPECT_EQ(CountStep(6'000, 0, 1, 0.125f), -750);
    // 750.125 is rounded away from zero; by the same rule a count of 5 over 60 frames still moves
    // by 1 and cannot stall.
    EXPECT_EQ(CountStep(0, 6'001, 1, 0.125f), 751);
    EXPECT_EQ(CountStep(0, 5, 1, 1 / 60.f), 1);
    EXPECT_EQ(CountStep(5, 0, 1, 1 / 60.f), -1);
    EXPECT_EQ(CountStep(0, 5, 0, 1 / 60.f), 0);
    EXPECT_EQ(CountStep(0, 5, 1, 0), 0);
}

TEST(BetRulesTest, JackpotRisesExactlyAboveSingleFloatPrecision) {
    // Between 2^30 and 2^31 single floats lie 128 apart, so this odd number has no exact float and
    // a sum made in float would miss the result.
    const std::int64_t jackpot = 1'458'225'385;
    EXPECT_EQ(RaisedJackpot(jackpot, 0.5f, 10'000), jackpot + 5'000);
    EXPECT_EQ(RaisedJackpot(10'000, 0.255f, 100), 10'025);
    EXPECT_EQ(RaisedJackpot(jackpot, 0, 100), jackpot);
}

TEST(BetRulesTest, TheTournamentClockCountsFromTheStartOfTheRun) {
    EXPECT_EQ(TournamentSecondsLeft(0), 1'200);
    // Of the 899.5 seconds left the half is dropped; past 1'200 seconds the clock stays at 0.
    EXPECT_EQ(TournamentSecondsLeft(300.5), 899);
    EXPECT_EQ(TournamentSecondsLeft(5'000), 0);
}

} // namespace
} // namespace Quorvel::Casino::Slots
