/*
 * Works out the numbers on a strategy card from a balance, a strategy id and the slider settings,
 * keeping nothing between calls. BetSteps::For builds a table of percentages and bets; InitialBet
 * and BetAtSlider each pick a row and hand it to Choose, which moves it to a usable step. The
 * second slider's range then follows from the balance and the chosen amount. ComputeCostAndWin and
 * PotentialOutcomes play the strategy's rules forward with NextBet, BuildSequence and SequenceBet,
 * the former on wins alone. Those two check the strategy id themselves, while the slider functions
 * index the tables with it directly and need a valid one.
 */
#include "roulette_strategies/rules/card_values.h"

#include "core/util/format.h"
#include "core/util/money.h"
#include "roulette_strategies/rules/run.h"
#include "roulette_strategies/rules/strategies_defs.h"

#include <algorithm>
#include <cmath>

namespace Quorvel::Casino::RouletteStrategies {

using namespace StrategiesDefs;

namespace {

std::int64_t Distance(std::int64_t a, std::int64_t b) {
    return a > b ? a - b : b - a;
}

// Splitting off the remainder costs no precision: for 1234 at 30 percent, 12 * 30 is 360 and 34 *
// 30 / 100 is 10, so the share is 370, the same as 1234 * 30 / 100 rounded down.
std::int64_t Share(std::int64_t total, int percentage) {
    // A balance near the top of the range would overflow if it were multiplied first.
    return total / 100 * percentage + total % 100 * percentage / 100;
}

/// Where a run of equal steps begins and ends.
struct Run {
    int first = -1;
    // Stays −1 while a single index has been noted, which Middle reads as a run of one.
    int last = -1;

    void Note(int index) {
        if (first < 0)
            first = index;
        else
            last = index;
    }
    // Rounds down: a run from 1 to 4 gives 1 + 3 / 2 = 2. Without any noted index the result is
    // −1, which BetSteps passes on as "no such step".
    int Middle() const { return last < 0 ? first : first + (last - first) / 2; }
};

} // namespace

// Rounds the share to the nearest multiple of the unit, upwards on a tie, but not to a multiple
// the balance cannot pay. With a balance of 130 and a unit of 50, 60 percent is 78 and becomes
// 100, while 100 percent is 130 and stays at 100 because 150 is out of reach. A small share can
// become 0: 10 percent is 13, nearer to 0 than to 50.
std::int64_t BalanceStep(std::int64_t total, std::int64_t unit, int percentage) {
    const std::int64_t raw = Share(total, percentage);
    // A unit of 0 must leave here, before the remainder and the division below.
    if (unit <= 0 || raw % unit == 0) return raw;
    const std::int64_t lower = unit * (raw / unit);
    const std::int64_t upper = Money::Add(lower, unit);
    return Distance(lower, raw) >= Distance(upper, raw) && total >= upper ? upper : lower;
}

BetSteps BetSteps::For(std::int64_t total, int strategyId) {
    BetSteps steps;
    steps.total = total;
    steps.unit = STRATEGY_MIN_BET[strategyId];
    // The largest multiple of the unit within the balance, 100 for a balance of 130 and a unit of
    // 50. The division needs a unit other than 0.
    const std::int64_t maxBalance = steps.unit * (total / steps.unit);
    Run atUnit, atMax;
    for (int percentage = PERCENTAGE_MIN; percentage <= PERCENTAGE_MAX; percentage += PERCENTAGE_STEP) {
        const int index = int(steps.bets.size());
        steps.percentages.push_back(percentage);
        steps.bets.push_back(BalanceStep(total, steps.unit, percentage));
        // The unit is tested first, so when it is also the largest bet the balance allows, such as
        // 50 of 70, these steps count for atUnit and atMax stays empty. pomMaxId is then −1 and
        // SnapToBet does no narrowing.
        if (steps.bets.back() == steps.unit)
            atUnit.Note(index);
        else if (steps.bets.back() == maxBalance)
            atMax.Note(index);
    }
    // Several percentages can round to the unit, and the middle one stands for them. With a
    // balance of 130 and a unit of 50, 20 to 50 percent give 50, so indexes 1 to 4 yield 2, the 30
    // percent step.
    steps.pomMinId = atUnit.Middle();
    // When the unit divides the balance, the last step of the run is taken so that betting
    // everything sits at 100 percent. With 150 and a unit of 50, both 90 and 100 percent give 150,
    // and index 9 wins over index 8.
    steps.pomMaxId = atMax.last >= 0 && maxBalance == total ? atMax.last : atMax.Middle();
    return steps;
}

// Compares the wanted bet with the unrounded shares, not with the rounded bets, and then replaces
// a step inside a run of equal bets by the one that stands for the run. With 130 and a unit of 50,
// a bet of 50 is nearest to the 52 of index 3, whose bet equals that of pomMinId, so the result is
// index 2.
int BetSteps::SnapToBet(std::int64_t bet) const {
    // The balance is applied last and so wins when it is smaller than the unit. std::clamp would
    // not do here, as its lower bound must not exceed the upper one.
    const std::int64_t wanted = std::min(std::max(bet, unit), total);
    int index = 0;
    for (int i = 1; i < int(percentages.size()); ++i)
        if (Distance(Share(total, percentages[i]), wanted) <= Distance(Share(total, percentages[index]), wanted))
            index = i;
    // With one end missing there is no usable span to hold the index in, and the lookups below
    // would read bets at −1.
    if (pomMinId < 0 || pomMaxId < 0) return index;
    if (index < pomMinId) return pomMinId;
    if (index > pomMaxId) return pomMaxId;
    // Steps with equal bets share one index, so the same bet does not appear under different
    // percentages.
    if (bets[index] == bets[pomMinId]) return pomMinId;
    if (bets[index] == bets[pomMaxId]) return pomMaxId;
    return index;
}

// A percentage that is not in the table falls back to index 0, the lowest step: 40 gives index 3,
// 35 gives 0.
int BetSteps::IndexOfPercentage(int percentage) const {
    const auto found = std::ranges::find(percentages, percentage);
    return found == percentages.end() ? 0 : int(found - percentages.begin());
}

// The strict comparison keeps the earlier step on a tie: 25 is 5 away from both 20 and 30 and
// stays at index 1.
int BetSteps::NearestStep(float percentage) const {
    int index = 0;
    for (int i = 1; i < int(percentages.size()); ++i)
        if (std::abs(float(percentages[i]) - percentage) < std::abs(float(percentages[index]) - percentage)) index = i;
    return index;
}

namespace {

// The step asked for need not be the one returned. With 130 and a unit of 50, index 0 holds a bet
// of 0; SnapToBet raises it to 50 and settles on index 2, so bet and percentage must be read at
// choice.index.
BetChoice Choose(const BetSteps& steps, int index) {
    BetChoice choice;
    choice.playable = true;
    choice.index = steps.SnapToBet(steps.bets[index]);
    choice.percentage = steps.percentages[choice.index];
    choice.bet = steps.bets[choice.index];
    choice.sliderValue = choice.bet == steps.total ? float(PERCENTAGE_MAX) : float(choice.percentage);
    return choice;
}

} // namespace

BetChoice InitialBet(std::int64_t total, int strategyId, int storedPercentage) {
    // Below the strategy's minimum balance the default choice goes back, with playable false and a
    // bet of 0, and no table is built.
    if (total < STRATEGY_MIN_BALANCE[strategyId]) return {};
    const BetSteps steps = BetSteps::For(total, strategyId);
    return Choose(steps, steps.IndexOfPercentage(storedPercentage <= 0 ? DEFAULT_BET_PERCENTAGE : storedPercentage));
}

BetChoice BetAtSlider(std::int64_t total, int strategyId, float sliderValue) {
    if (total < STRATEGY_MIN_BALANCE[strategyId]) return {};
    const BetSteps steps = BetSteps::For(total, strategyId);
    // The slider's value is itself a percentage, not an index into the table.
    return Choose(steps, steps.NearestStep(sliderValue));
}

SliderRange RoundsRange(std::int64_t total, std::int64_t bet) {
    if (bet <= 0) return {};
    // The quotient is clamped while still 64 bits wide, since a large balance over a small bet may
    // not fit an int. A balance of 1000 at a bet of 300 gives a maximum of 3. A balance below the
    // bet still gives the minimum count, with the slider locked.
    SliderRange range{MIN_ROUNDS_COUNT, int(std::clamp<std::int64_t>(total / bet, MIN_ROUNDS_COUNT, MAX_ROUNDS_COUNT))};
    range.interactable = range.max >= 2 && range.max != range.min;
    return range;
}

int AffordableSequenceSteps(int strategyId, std::int64_t base, std::int64_t total) {
    // A base of 0 would never raise the sum above the balance, and the loop would run to its
    // limit.
    if (base <= 0) return 0;
    // Only lengths up to the card's longest matter; counting stops well beyond it.
    constexpr int COUNT_LIMIT = 100'000;
    std::int64_t sum = 0, previous = 0, term = 1;
    int count = 0;
    while (count < COUNT_LIMIT) {
        const bool fibonacci = ShapeOf(strategyId) == SequenceShape::Fibonacci;
        const std::int64_t next = fibonacci ? term : count + 1;
        sum = Money::Add(sum, Money::Multiply(base, next));
        // A sequence that uses up the balance exactly still counts. At a base of 10 and a balance
        // of 100, the rising shape pays 10 + 20 + 30 + 40 = 100 and gives 4; Fibonacci pays 10 +
        // 10 + 20 + 30 = 70, fails at 120 and gives 4 too.
        if (sum > total) break;
        ++count;
        if (fibonacci) {
            const std::int64_t sum2 = Money::Add(previous, term);
            previous = term;
            term = sum2;
        }
    }
    return count;
}

SliderRange SequenceRange(int strategyId, std::int64_t base, std::int64_t total) {
    const int affordable = AffordableSequenceSteps(strategyId, base, total);
    // If even the shortest allowed sequence is too dear, the range is empty, with 0 at both ends.
    if (base < 1 || affordable < MIN_SEQUENCE_LENGTH) return {};
    SliderRange range{MIN_SEQUENCE_LENGTH, std::min(affordable, MAX_SEQUENCE_LENGTH)};
    range.interactable = range.max >= 3 && range.max != range.min;
    return range;
}

namespace {

/// The sequence played out by wins only: each round stakes the sequence's bet and pays twice it.
CostAndWin SequenceCostAndWin(int id, std::int64_t bet, std::int64_t base, int length) {
    // The zeros returned here make ComputeCostAndWin report no result.
    if (length < MIN_SEQUENCE_LENGTH) return {};
    const SequenceRule& rule = *Kind(id).sequence;
    CostAndWin result;
    for (std::int64_t entry : BuildSequence(id, rule.costOnBase ? base : bet, length))
        result.cost = Money::Add(result.cost, entry);
    // The rule may base the cost and the estimate on different amounts, so the sequence is built a
    // second time instead of reusing the entries summed above.
    std::vector<std::int64_t> sequence = BuildSequence(id, rule.estimateOnBase ? base : bet, length);
    // Dropping two entries per win empties a sequence of 5 after 3 rounds. Sequences that grow on
    // a win do not empty, so this number also ends their loop.
    const int halves = (length + 1) / 2;
    for (int i = 0; i < halves && !sequence.empty(); ++i) {
        // The bet is taken before the sequence changes. For 10, 20, 30, 40 with first plus last as
        // the bet and both dropped on a win, the rounds bet 50 and 50, so the win is 200 against a
        // cost of 100.
        const std::int64_t x = SequenceBet(id, sequence);
        switch (rule.onWin) {
        case SequenceStep::DropLastTwo: sequence.resize(sequence.size() >= 2 ? sequence.size() - 2 : 0); break;
        case SequenceStep::DropFirstAndLast:
            // The loop condition guarantees one entry here, but the erase may have removed the
            // last one, hence the check before the pop.
            sequence.erase(sequence.begin());
            if (!sequence.empty()) sequence.pop_back();
            break;
        case SequenceStep::AppendSumOfLastTwo:
            sequence.push_back(sequence.size() >= 2
                                   ? Money::Add(sequence[sequence.size() - 1], sequence[sequence.size() - 2])
                                   : sequence.back());
            break;
        case SequenceStep::AppendBet: sequence.push_back(x); break;
        }
        result.win = Money::Add(result.win, Money::Multiply(2, x));
    }
    return result;
}

/// Every round won: each pays by the strategy's payout, and its rule moves the bet.
CostAndWin RoundsCostAndWin(int id, std::int64_t bet, std::int64_t base, int rounds) {
    const StrategyKind& kind = Kind(id);
    // The cost is the opening bet times the rounds, even where the rule raises the bet after a
    // win.
    CostAndWin result{Money::Multiply(bet, rounds), 0};
    std::int64_t b = bet, w = 0;
    for (int round = 0; round < rounds; ++round) {
        // Multiplying before dividing keeps fractional payouts: a bet of 10 at 3 per 2 pays 15.
        w = Money::Add(w, Money::Multiply(b, kind.payout.times) / kind.payout.per);
        b = NextBet(kind.onWin, b, base, bet);
        // The limit holds the running win and the next bet after each round, not just the final
        // figure; a limit of 0 or less means none.
        if (kind.estimateLimit > 0) w = std::min(w, kind.estimateLimit), b = std::min(b, kind.estimateLimit);
    }
    result.win = std::max<std::int64_t>(w, 0);
    return result;
}

} // namespace

// A sequence length below the range's minimum is kept as it is, unlike a spin count. In a range of
// 4 to 9, a stored 2 stays 2 for a sequence and becomes 4 for spins.
int SecondSliderStart(const SliderRange& range, int stored, bool keepPosition, bool sequence) {
    if (!keepPosition || range.max <= 0 || stored <= 0) return range.max;
    return sequence ? std::min(stored, range.max) : std::clamp(stored, range.min, range.max);
}

SliderMove SecondSliderMove(float current, float oldMin, float oldMax, bool interactable, const SliderRange& range,
                            int value) {
    const float min = float(range.min), max = float(range.max), target = float(value);
    // If the old range was a single point, both flags are true, and neither keepsEnd nor between
    // can hold.
    const bool atOldMin = current == oldMin, atOldMax = current == oldMax;
    const bool keepsEnd = (atOldMax && !atOldMin && target == max) || (atOldMin && !atOldMax && target == min);
    const bool between = !atOldMin && !atOldMax && target != min && target != max;
    if (range.interactable && interactable && (keepsEnd || between)) return {true, 0};
    constexpr float LONGEST = 0.15f, SHORTEST = 0.01f;
    if ((oldMin == oldMax) != (min == max)) return {false, LONGEST};
    // Equal ends must leave here, because the next line divides by their difference.
    if (keepsEnd || min == max || current == target) return {false, SHORTEST};
    // Moving from 6 to 11 in a range of 1 to 11 covers half of it and takes 0.075 s. The old
    // position may lie outside the new range, so the ratio can exceed 1 and needs the upper bound.
    return {false, std::clamp(std::abs(current - target) / (max - min) * LONGEST, SHORTEST, LONGEST)};
}

std::optional<CostAndWin> ComputeCostAndWin(int strategyId, std::int64_t bet, std::int64_t baseBet, int rounds,
                                            int sequenceLength, std::int64_t total) {
    // The id is checked first because the lines below look the strategy up by it.
    if (!IsStrategy(strategyId) || bet < 1) return std::nullopt;
    if (!IsSequenceStrategy(strategyId) && rounds < 1) return std::nullopt;
    const CostAndWin result = IsSequenceStrategy(strategyId)
                                  ? SequenceCostAndWin(strategyId, bet, baseBet, sequenceLength)
                                  : RoundsCostAndWin(strategyId, bet, baseBet, rounds);
    // Zero results from the helpers end here as no result. A cost equal to the whole balance is
    // still accepted.
    if (result.win < 1 || result.cost < 1 || total < result.cost) return std::nullopt;
    return result;
}

std::string EstimatedWinText(std::int64_t win) {
    return win >= 1'000'000'000'000 ? "999,999,999,999+" : Format::GetMoney(win);
}

std::string SequenceText(int strategyId, std::int64_t base, int length) {
    std::string text;
    for (std::int64_t amount : BuildSequence(strategyId, base, length)) {
        if (!text.empty()) text += "    ";
        text += Format::GetMoney(amount) + "c";
    }
    return text;
}

Outcomes PotentialOutcomes(int strategyId, std::int64_t baseBet, int rounds, int sequenceLength, std::int64_t total) {
    Outcomes outcomes;
    if (!IsStrategy(strategyId)) return outcomes;
    const std::int64_t b = baseBet;
    std::int64_t a = b;
    int s = sequenceLength;
    const StrategyKind& kind = Kind(strategyId);
    // 1. The card's sample rounds win and lose in a fixed order. Each shows the stake of its round, and the strategy's
    // rule gives the next one: `a` is the stake and `s` the length of a sequence, which ends the rounds once empty.
    for (int i = 0; i < MAX_POTENCIAL_OUTCOMES; ++i) {
        const bool won = DEFAULT_POTENCIAL_OUTCOMES_ORDER_WIN[i];
        if (kind.sequence && s < 1) {
            outcomes.stakes[i] = -1;
            continue;
        }
        // The first stake shown is the base bet itself, for sequences too; the rule shapes the
        // stakes from the second round on.
        outcomes.stakes[i] = a;
        if (!kind.sequence) {
            a = NextBet(won ? kind.onWin : kind.onLoss, a, b, b);
            continue;
        }
        const SequenceStep step = won ? kind.sequence->onWin : kind.sequence->onLoss;
        const bool grows = step == SequenceStep::AppendBet || step == SequenceStep::AppendSumOfLastTwo;
        // With a rising sequence of 3 at a base of 10, wins dropping two entries and losses adding
        // one, the length runs 3, 1, 2, 0. The stakes are 10, 10 and 40, and the four rounds after
        // that hold −1.
        s = grows ? s + 1 : std::max(s - 2, 0);
        if (kind.sequence->shape == SequenceShape::Fibonacci) {
            // An empty sequence has no last entry to read, so its length is tested first.
            a = s == 0 ? 0 : BuildSequence(strategyId, b, s).back();
        } else if (s >= 1) {
            // A rising sequence's sample stake is twice the round's number of units while two entries or more are left.
            a = Money::Multiply(Money::Multiply(s > 1 ? 2 : 1, i + 1), b);
        }
    }
    // 2. How many of them the card shows: a sequence's rounds until it empties, otherwise the rounds set, and none
    // when the chips do not cover the smallest bet.
    int count = IsSequenceStrategy(strategyId)
                    ? int(std::ranges::count_if(outcomes.stakes, [](std::int64_t stake) { return stake != -1; }))
                    : std::max(rounds, 0);
    // The rounds set may exceed the size of the stakes array, which readers of count rely on.
    count = std::min(count, MAX_POTENCIAL_OUTCOMES);
    if (count > 0 && total < STRATEGY_MIN_BET[strategyId]) count = 0;
    outcomes.count = count;
    return outcomes;
}

std::string OutcomeShortValue(std::int64_t value) {
    // Cuts off instead of rounding: 1,999 becomes "1K" and 1,999,999 becomes "1M".
    if (value >= 1'000'000) return std::to_string(value / 1'000'000) + "M";
    if (value >= 1'000) return std::to_string(value / 1'000) + "K";
    return std::to_string(value);
}

std::string OutcomeBackground(int index, int count) {
    const int look = DEFAULT_POTENCIAL_OUTCOMES_ORDER[std::size_t(std::clamp(index, 0, MAX_POTENCIAL_OUTCOMES - 1))];
    // The last spin shown gets an end picture even where the fixed order would continue. Looks
    // below 3 are the winning ones, so index 1 of 2, with look 3, gives "out_lose_end".
    if (index == count - 1) return look < 3 ? "out_win_end" : "out_lose_end";
    switch (look) {
    case OUTCOMES_ID_WIN_TO_LOSE: return "out_win_to_lose";
    case OUTCOMES_ID_WIN_END: return "out_win_end";
    case OUTCOMES_ID_LOSE: return "out_lose";
    case OUTCOMES_ID_LOSE_END: return "out_lose_end";
    default: return "out_win";
    }
}

} // namespace Quorvel::Casino::RouletteStrategies
