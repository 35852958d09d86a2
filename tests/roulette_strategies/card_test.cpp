/*
 * Checks the arithmetic behind a strategy card: the bets its first slider offers, the range and
 * movement of its second, the cost and estimated win, and the example run of stakes. These build
 * on one another, as the bet chosen from the balance limits the rounds or the sequence length, and
 * both together set the cost. The functions are called directly with plain numbers, so no scene is
 * needed. Flat strategies are described by a number of rounds and sequence strategies by a length,
 * and the tables of cases give 0 for the one that does not apply.
 */
#include "roulette_strategies/rules/card_values.h"
#include "roulette_strategies/rules/strategies_defs.h"

#include <gtest/gtest.h>
#include <limits>

namespace Quorvel::Casino::RouletteStrategies {
namespace {

using namespace StrategiesDefs;
using Amounts = std::vector<std::int64_t>;

TEST(CardBet, StepsOfABalanceAndWhereTheSliderIsHeld) {
    BetSteps steps = BetSteps::For(250'000, STRATEGY_MARTINGALE);
    EXPECT_EQ(steps.bets,
              (Amounts{25'000, 50'000, 75'000, 100'000, 125'000, 150'000, 175'000, 200'000, 225'000, 250'000}));
    // Reads -1 when all ten steps differ, so there are no equal steps to hold the knob among.
    EXPECT_EQ(steps.pomMinId, -1);
    BetChoice choice = InitialBet(250'000, STRATEGY_MARTINGALE, 0);
    EXPECT_EQ(choice.bet, 50'000);
    EXPECT_EQ(choice.percentage, 20);

    steps = BetSteps::For(35, STRATEGY_MARTINGALE);
    // Each tenth of the balance goes to the nearest multiple of 10 but not past the balance: 3.5
    // gives 0, 7 gives 10, 17.5 gives 20, and 35 stays at 30 because 40 cannot be paid.
    EXPECT_EQ(steps.bets, (Amounts{0, 10, 10, 10, 20, 20, 20, 30, 30, 30}));
    // Steps 1 to 3 are all 10 and steps 7 to 9 all 30. The knob is held at the middle of each
    // group, which is why a slider at 100 gives index 8 and not 9.
    EXPECT_EQ(steps.pomMinId, 2);
    EXPECT_EQ(steps.pomMaxId, 8);
    choice = InitialBet(35, STRATEGY_MARTINGALE, 0);
    EXPECT_EQ(choice.index, 2);
    EXPECT_EQ(choice.bet, 10);
    EXPECT_EQ(BetAtSlider(35, STRATEGY_MARTINGALE, 100).index, 8);

    steps = BetSteps::For(1'000, STRATEGY_JAMES_BOND);
    // The unit here is 200 and halves round up, so 100 becomes 200 and 300 becomes 400. Equal
    // steps come in pairs, and the ends are held at the outermost steps, 0 and 9.
    EXPECT_EQ(steps.bets, (Amounts{200, 200, 400, 400, 600, 600, 800, 800, 1'000, 1'000}));
    EXPECT_EQ(steps.pomMinId, 0);
    EXPECT_EQ(steps.pomMaxId, 9);
    choice = InitialBet(1'000, STRATEGY_JAMES_BOND, 0);
    EXPECT_EQ(choice.bet, 200);
    EXPECT_EQ(choice.percentage, 10);
    // The whole balance sends the knob the whole way.
    EXPECT_EQ(BetAtSlider(1'000, STRATEGY_JAMES_BOND, 90).sliderValue, 100);

    // The opening bet is about a fifth of the balance: 50 000 / 300 is 166.7, which rounds to 167
    // units of 300.
    EXPECT_EQ(InitialBet(250'000, STRATEGY_150, 0).bet, 167 * 300);
    // A slider value between two steps goes to the nearer one, here 10 % of the balance.
    EXPECT_EQ(BetAtSlider(250'000, STRATEGY_MARTINGALE, 14).bet, 25'000);
    // 190 chips do not pay for a single unit of 200.
    EXPECT_FALSE(InitialBet(190, STRATEGY_JAMES_BOND, 0).playable);

    // Beyond 32 bits and not a multiple of 200, so a narrowed or unrounded amount would show.
    const std::int64_t huge = (std::int64_t{1} << 40) + 7;
    steps = BetSteps::For(huge, STRATEGY_JAMES_BOND);
    for (std::int64_t bet : steps.bets) EXPECT_EQ(bet % 200, 0);
    EXPECT_EQ(steps.bets.back(), huge / 200 * 200);

    // A balance at the top of the range rounds down rather than past it.
    const std::int64_t top = std::numeric_limits<std::int64_t>::max() - 7;
    // Ten times this balance does not fit into 64 bits, so a step worked out by multiplying first
    // would overflow.
    steps = BetSteps::For(top, STRATEGY_MARTINGALE);
    for (std::int64_t bet : steps.bets) EXPECT_LE(bet, top);
    EXPECT_EQ(steps.bets.back(), top / 10 * 10);
}

TEST(CardBet, RangesOfTheSecondSlider) {
    const SliderRange rounds = RoundsRange(250'000, 50'000);
    EXPECT_EQ(rounds.min, 1);
    EXPECT_EQ(rounds.max, 5);
    EXPECT_TRUE(rounds.interactable);
    // The balance would pay for 250 000 rounds; the range stops at 100.
    EXPECT_EQ(RoundsRange(250'000, 1).max, 100);
    // One affordable round leaves the slider nothing to choose.
    EXPECT_FALSE(RoundsRange(100, 100).interactable);
    // A bet of 0 gives an empty range instead of a division by zero.
    EXPECT_EQ(RoundsRange(100, 0).max, 0);

    // Twenty Fibonacci steps from 10 cost 177 100 and the next would bring the sum to 286 560.
    EXPECT_EQ(AffordableSequenceSteps(STRATEGY_FIBONACCI, 10, 250'000), 20);
    // The lengths cost 10 * n * (n + 1) / 2: 223 comes to 249 760, while 224 would take 252 000.
    // The slider's range is cut to 20 all the same.
    EXPECT_EQ(AffordableSequenceSteps(STRATEGY_LABOUCHERE, 10, 250'000), 223);
    EXPECT_EQ(SequenceRange(STRATEGY_LABOUCHERE, 10, 250'000).max, 20);
    // Below 60 chips only the length 2 is paid for, which leaves the slider nothing to choose.
    EXPECT_FALSE(SequenceRange(STRATEGY_LABOUCHERE, 10, 59).interactable);
    EXPECT_FALSE(SequenceRange(STRATEGY_LABOUCHERE, 10, 20).interactable);
    // Even the shortest length, 2, costs 10 + 20 = 30, so at 20 chips nothing is left to offer.
    EXPECT_EQ(SequenceRange(STRATEGY_LABOUCHERE, 10, 20).max, 0);
    EXPECT_TRUE(SequenceRange(STRATEGY_LABOUCHERE, 10, 100).interactable);
}

TEST(CardBet, HowTheSecondSliderReachesItsNewPlace) {
    const SliderRange spins{1, 5, true};
    struct Case {
        float current, oldMin, oldMax;
        bool interactable;
        SliderRange range;
        int value;
        bool atOnce;
        // The longest slide, 0.15 s, times the distance over the span of the new range, held
        // between 0.01 s and 0.15 s. From 10 to 3 in a range of 1 to 5 would be 7 / 4 of it and is
        // cut to 0.15. A range without a span takes 0.15 s too, unless the slider was idle
        // already.
        float seconds;
    } const cases[] = {
        {10, 1, 10, true, spins, 5, true, 0}, // at the top, and at the top again
        {1, 1, 10, true, spins, 1, true, 0},  // at the bottom likewise
        {4, 1, 10, true, spins, 3, true, 0},  // between the ends, and still between them
        {10, 1, 10, true, SliderRange{1, 20, true}, 5, false, 5.f / 19 * 0.15f}, // off the top: the nearer, the quicker
        {3, 1, 10, true, spins, 5, false, 0.075f},       // to an end: half the range in half the longest slide
        {10, 1, 10, true, spins, 3, false, 0.15f},       // never longer than the longest
        {0, 0, 0, false, spins, 5, false, 0.15f},        // an idle slider comes to life
        {5, 1, 5, true, SliderRange{}, 0, false, 0.15f}, // and goes idle
        {1, 1, 1, false, SliderRange{1, 1, false}, 1, false, 0.01f},
        {5, 1, 5, false, spins, 5, false, 0.01f}, // an idle one keeps its end, yet not at once
        {1, 1, 10, true, SliderRange{1, 100, true}, 100, false, 0.15f},
    };
    for (const Case& c : cases) {
        const SliderMove move = SecondSliderMove(c.current, c.oldMin, c.oldMax, c.interactable, c.range, c.value);
        EXPECT_EQ(move.atOnce, c.atOnce) << c.current << " to " << c.value;
        if (!c.atOnce) EXPECT_NEAR(move.seconds, c.seconds, 1e-4f) << c.current << " to " << c.value;
    }
}

TEST(CardBet, WhereTheSecondSliderStarts) {
    const SliderRange spins{1, 5, true};
    const SliderRange lengths{2, 20, true};
    struct Case {
        SliderRange range;
        // 0 stands for no stored count. A count above the range comes down to its top.
        int stored;
        bool keep, sequence;
        int start;
    } const cases[] = {
        {spins, 3, false, false, 5},  // the first opening in a run takes the most
        {spins, 3, true, false, 3},   // a reopening keeps the count
        {spins, 9, true, false, 5},   // within the new range
        {spins, 0, true, false, 5},   // a card that held no count takes the most, not the least
        {lengths, 0, true, true, 20}, //
        {lengths, 1, true, true, 1},  // a length is only held under the top
        {lengths, 30, true, true, 20}, {SliderRange{}, 4, true, false, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SecondSliderStart(c.range, c.stored, c.keep, c.sequence), c.start)
            << c.stored << (c.keep ? " kept" : "") << (c.sequence ? " sequence" : "");
}

TEST(CardCost, CostAndEstimatedWinOfTheWorkedSettings) {
    struct Case {
        int id;
        std::int64_t bet;
        int rounds;
        int length;
        // For flat strategies the cost is the bet times the rounds. For sequences it is the sum of
        // the steps: Fibonacci from 10 with length 5 is 10 + 10 + 20 + 30 + 50 = 120.
        std::int64_t cost, win;
    };
    const std::vector<Case> cases{
        {STRATEGY_MARTINGALE, 100, 3, 0, 300, 240},
        {STRATEGY_MARTINGALE, 50'000, 5, 0, 250'000, 500'000},
        {STRATEGY_REVERSE_MARTINGALE, 10, 5, 0, 50, 620},
        {STRATEGY_D_ALEMBERT, 100, 3, 0, 300, 600},
        {STRATEGY_OSCARS_GRIND, 10, 5, 0, 50, 300},
        {STRATEGY_FIBONACCI, 10, 0, 5, 120, 160},
        {STRATEGY_FIBONACCI, 50'000, 0, 3, 200'000, 300'000},
        {STRATEGY_LABOUCHERE, 10, 0, 5, 150, 300},
        {STRATEGY_LABOUCHERE, 10, 0, 4, 100, 200},
        {STRATEGY_REVERSE_LABOUCHERE, 10, 0, 5, 150, 420},
        {STRATEGY_JAMES_BOND, 200, 5, 0, 1'000, 1'800},
        {STRATEGY_666, 100, 3, 0, 300, 327},
        {STRATEGY_INSURANCE, 30, 2, 0, 60, 150},
        {STRATEGY_64, 20, 2, 0, 40, 80},
    };
    for (const Case& c : cases) {
        // Martingale's estimate returns to the base of 10 after its first round.
        const std::int64_t base = c.id == STRATEGY_MARTINGALE && c.bet == 100 ? 10 : c.bet;
        // The first case's win of 240 is twice the stakes of 100, 10 and 10. The balance is far
        // above the dearest case, so affordability does not come into it.
        const std::optional<CostAndWin> result = ComputeCostAndWin(c.id, c.bet, base, c.rounds, c.length, 10'000'000);
        ASSERT_TRUE(result) << c.id;
        EXPECT_EQ(result->cost, c.cost) << c.id;
        EXPECT_EQ(result->win, c.win) << c.id;
    }
}

TEST(CardCost, SettingsThatCannotBePlayedShowNothing) {
    // Three rounds of 100 cost 300, one chip more than the balance.
    EXPECT_FALSE(ComputeCostAndWin(STRATEGY_MARTINGALE, 100, 100, 3, 0, 299));
    EXPECT_FALSE(ComputeCostAndWin(STRATEGY_MARTINGALE, 100, 100, 0, 0, 1'000));
    EXPECT_FALSE(ComputeCostAndWin(STRATEGY_MARTINGALE, 0, 0, 3, 0, 1'000));
    // A sequence needs a length of at least 2.
    EXPECT_FALSE(ComputeCostAndWin(STRATEGY_LABOUCHERE, 10, 10, 0, 1, 1'000));
    EXPECT_EQ(EstimatedWinText(999'999'999'999), "999 999 999 999");
    // From a million millions on, the text stays at this limit with a plus sign, and groups its
    // digits with commas instead of spaces.
    EXPECT_EQ(EstimatedWinText(1'000'000'000'000), "999,999,999,999+");
    EXPECT_EQ(SequenceText(STRATEGY_FIBONACCI, 10, 5), "10c    10c    20c    30c    50c");
    EXPECT_EQ(SequenceText(STRATEGY_LABOUCHERE, 1'000, 2), "1 000c    2 000c");
}

// Only the first count entries of stakes belong to the run, so the rest are left out of the
// comparison.
std::vector<std::int64_t> Shown(const Outcomes& outcomes) {
    return {outcomes.stakes.begin(), outcomes.stakes.begin() + outcomes.count};
}

TEST(CardOutcomes, ExampleRunsOfEachStrategy) {
    struct Case {
        int id;
        int rounds;
        int length;
        std::vector<std::int64_t> stakes;
    };
    // The runs follow one pattern of results: win, loss, win, loss, win, win. Martingale therefore
    // stays at 10 after the first win, doubles to 20 after the loss, returns to 10 after the next
    // win, and so on. A run shows at most seven stakes, even for nine rounds.
    const std::vector<Case> cases{
        {STRATEGY_MARTINGALE, 7, 0, {10, 10, 20, 10, 20, 10, 10}},
        {STRATEGY_REVERSE_MARTINGALE, 9, 0, {10, 20, 10, 20, 10, 20, 40}},
        {STRATEGY_D_ALEMBERT, 7, 0, {10, 10, 20, 10, 20, 10, 10}},
        {STRATEGY_INSURANCE, 7, 0, {10, 10, 20, 20, 40, 40, 40}},
        {STRATEGY_OSCARS_GRIND, 7, 0, {10, 20, 20, 30, 30, 40, 50}},
        {STRATEGY_64, 7, 0, {10, 10, 30, 10, 30, 10, 10}},
        {STRATEGY_FIBONACCI, 0, 5, {10, 20, 30, 10, 20, 10}},
        {STRATEGY_LABOUCHERE, 0, 5, {10, 20, 40, 60, 80, 50}},
        {STRATEGY_MARTINGALE, 3, 0, {10, 10, 20}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Shown(PotentialOutcomes(c.id, 10, c.rounds, c.length, 1'000)), c.stakes) << c.id;

    EXPECT_EQ(Shown(PotentialOutcomes(STRATEGY_MARTINGALE, 50'000, 5, 0, 250'000)),
              (Amounts{50'000, 50'000, 100'000, 50'000, 100'000}));
    // No stakes are shown when the balance is below one bet, nor for a run of no rounds.
    EXPECT_EQ(PotentialOutcomes(STRATEGY_JAMES_BOND, 200, 5, 0, 199).count, 0);
    EXPECT_EQ(PotentialOutcomes(STRATEGY_MARTINGALE, 10, 0, 0, 1'000).count, 0);
}

TEST(CardOutcomes, ShortValuesAndBackgrounds) {
    EXPECT_EQ(OutcomeShortValue(999), "999");
    EXPECT_EQ(OutcomeShortValue(1'000), "1K");
    // Cut off, not rounded, so that 999 999 does not read as a million.
    EXPECT_EQ(OutcomeShortValue(999'999), "999K");
    EXPECT_EQ(OutcomeShortValue(1'000'000), "1M");
    EXPECT_EQ(OutcomeShortValue(2'500'000), "2M");

    std::vector<std::string> backgrounds;
    for (int i = 0; i < 7; ++i) backgrounds.push_back(OutcomeBackground(i, 7));
    EXPECT_EQ(backgrounds, (std::vector<std::string>{"out_win_to_lose", "out_lose", "out_win", "out_lose", "out_win",
                                                     "out_win", "out_win_end"}));
    // Win or loss depends on the position alone, and the last position adds the ending: index 2 is
    // out_win in a run of seven and out_win_end in a run of three.
    EXPECT_EQ(OutcomeBackground(2, 3), "out_win_end");
    EXPECT_EQ(OutcomeBackground(1, 2), "out_lose_end");
}

TEST(Definitions, WinChancesFollowTheTable) {
    // 25 winning pockets of 37 are 67.6 %, shown as 68. The American wheel's extra pocket makes it
    // 25 of 38, or 65.8 %, shown as 66.
    EXPECT_EQ(WinChance(STRATEGY_JAMES_BOND, false), 68);
    EXPECT_EQ(WinChance(STRATEGY_JAMES_BOND, true), 66);
    EXPECT_EQ(WinChance(STRATEGY_150, false), 91);
    EXPECT_EQ(WinChance(STRATEGY_150, true), 87);
    // The price of the shortest sequence at the smallest bet, 10 + 20.
    EXPECT_EQ(STRATEGY_MIN_BALANCE[STRATEGY_LABOUCHERE], 30);
    // Ties the text tables to the two predicates for each strategy, so a strategy added to one but
    // not the other fails here under its id.
    for (int id = 0; id < TOTAL_STRATEGIES; ++id) {
        EXPECT_EQ(STRATEGY_INFO_TEXT_SLIDER_1[id] == 1, IsFlatStrategy(id)) << id;
        EXPECT_EQ(STRATEGY_INFO_TEXT_SLIDER_2[id] == 1, IsSequenceStrategy(id)) << id;
    }
}

} // namespace
} // namespace Quorvel::Casino::RouletteStrategies
