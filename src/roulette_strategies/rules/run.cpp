/*
 * Carries a strategy's run from round to round inside RoulettePlayerData. ArmRun copies the card's
 * settings into the record's selected fields, CountRound takes a round off, and EvaluateRound
 * books the result, moves the bet or the sequence and says whether the run ends. EvaluateRound
 * expects the round to have been counted already, because it finishes a run whose counter stands
 * at 0. For sequences, the live entries, their recorded length and the current bet describe one
 * state and have to change together.
 */
#include "roulette_strategies/rules/run.h"

#include "core/records/roulette_player_data.h"
#include "core/util/money.h"
#include "roulette_strategies/rules/strategies_defs.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Quorvel::Casino::RouletteStrategies {

using namespace StrategiesDefs;

namespace {

// Compares two tables while compiling: the record's slot for each strategy against the slot in its
// sequence rule, with −1 for strategies without a sequence. Changing one table alone stops the
// build.
constexpr bool SequencesAsRecorded() {
    for (int id = 0; id < TOTAL_STRATEGIES; ++id)
        if (SEQUENCE_OF_STRATEGY[std::size_t(id)] != (IsSequenceStrategy(id) ? Kind(id).sequence->recordSlot : -1))
            return false;
    return true;
}
} // namespace

static_assert(SequencesAsRecorded(), "the roulette record must know which sequence each strategy plays");

std::vector<std::int64_t>& LiveSequence(RoulettePlayerData& record, int strategyId) {
    // The cast removes just the const that as_const added on this line, so both overloads share
    // one switch.
    return const_cast<std::vector<std::int64_t>&>(LiveSequence(std::as_const(record), strategyId));
}

const std::vector<std::int64_t>& LiveSequence(const RoulettePlayerData& record, int strategyId) {
    // Strategies without a sequence also land on the Fibonacci entries, so callers check
    // IsSequenceStrategy before they use the result.
    switch (IsSequenceStrategy(strategyId) ? Kind(strategyId).sequence->recordSlot : 0) {
    case 1: return record.strategySequence_Labouchere;
    case 2: return record.strategySequence_ReverseLabouchere;
    default: return record.strategySequence_Fibonacci;
    }
}

int& SequenceLengthSetting(RoulettePlayerData& record, int strategyId) {
    switch (IsSequenceStrategy(strategyId) ? Kind(strategyId).sequence->recordSlot : 0) {
    case 1: return record.strategySequenceLength_Labouchere;
    case 2: return record.strategySequenceLength_ReverseLabouchere;
    default: return record.strategySequenceLength_Fibonacci;
    }
}

int SequenceLengthSetting(const RoulettePlayerData& record, int strategyId) {
    // The result is returned by value, so the cast gives the caller no way to write to the const
    // record.
    return SequenceLengthSetting(const_cast<RoulettePlayerData&>(record), strategyId);
}

namespace {

// Both SequenceBet and StripLitValues ask this, which keeps the lit values the same as the ones
// being staked.
bool BetIsLastOnly(int strategyId) {
    return IsSequenceStrategy(strategyId) && Kind(strategyId).sequence->bet == SequenceBetRule::Last;
}

} // namespace

std::vector<std::int64_t> BuildSequence(int strategyId, std::int64_t base, int length) {
    // A negative length becomes an empty sequence; converted directly to size_t it would turn into
    // a huge size.
    std::vector<std::int64_t> sequence(std::size_t(std::max(length, 0)));
    std::int64_t previous = 0, current = 1;
    for (std::size_t i = 0; i < sequence.size(); ++i) {
        // At a base of 10 and a length of 5, Fibonacci gives 10, 10, 20, 30, 50 and the rising
        // shape gives 10, 20, 30, 40, 50.
        if (ShapeOf(strategyId) == SequenceShape::Fibonacci) {
            sequence[i] = Money::Multiply(base, current);
            const std::int64_t next = Money::Add(previous, current);
            previous = current;
            current = next;
        } else {
            sequence[i] = Money::Multiply(base, std::int64_t(i + 1));
        }
    }
    return sequence;
}

std::int64_t SequenceBet(int strategyId, const std::vector<std::int64_t>& sequence) {
    if (sequence.empty()) return 0;
    if (BetIsLastOnly(strategyId)) return sequence.back();
    // A single entry is both first and last and is staked once, not doubled. For 10, 20, 30 the
    // bet is 40.
    return sequence.size() == 1 ? sequence.front() : Money::Add(sequence.front(), sequence.back());
}

std::vector<std::int64_t> StripShownValues(const std::vector<std::int64_t>& sequence) {
    if (sequence.size() <= 4) return sequence;
    // Long sequences keep two values from each end: 10 to 60 in tens shows 10, 20, 50, 60.
    return {sequence[0], sequence[1], sequence[sequence.size() - 2], sequence.back()};
}

std::vector<bool> StripLitValues(int strategyId, std::size_t shown) {
    std::vector<bool> lit(shown, false);
    if (shown == 0) return lit;
    lit.back() = true;
    if (!BetIsLastOnly(strategyId)) lit.front() = true;
    return lit;
}

void PrepareSequence(RoulettePlayerData& record) {
    const int id = record.selectedStrategy;
    if (!IsSequenceStrategy(id)) return;
    std::vector<std::int64_t>& sequence = LiveSequence(record, id);
    // Replaces whatever sequence was live. The length is read from the record, so it must be set
    // before this call, as ArmRun does.
    sequence = BuildSequence(id, record.strategyActualBet[id], record.selectedStrategyActualSequenceLength);
    record.selectedStrategyActualBet = SequenceBet(id, sequence);
}

namespace {

/// Keeps the entries from `first` on, `count` of them.
void Keep(RoulettePlayerData& record, std::vector<std::int64_t>& sequence, std::size_t first, std::size_t count) {
    // The kept entries are copied into a new vector first, since the source is the very vector
    // being replaced. `first + count` must not exceed its size.
    sequence = std::vector<std::int64_t>(sequence.begin() + first, sequence.begin() + first + count);
    record.selectedStrategyActualSequenceLength = int(count);
}

/// A won or lost round's change to the live sequence: it loses two entries, or gains one.
StepResult StepSequence(RoulettePlayerData& record, int id, SequenceStep step) {
    std::vector<std::int64_t>& sequence = LiveSequence(record, id);
    // Taking the smaller of the recorded length and the real size keeps the indexes below inside
    // the vector when the two disagree.
    const int length = std::min<int>(record.selectedStrategyActualSequenceLength, int(sequence.size()));
    if (step == SequenceStep::AppendBet || step == SequenceStep::AppendSumOfLastTwo) {
        const std::int64_t value =
            step == SequenceStep::AppendBet ? record.selectedStrategyActualBet
            : length >= 2 ? Money::Add(sequence[std::size_t(length - 1)], sequence[std::size_t(length - 2)])
            : length == 1 ? sequence[0]
                          : 0;
        // Entries beyond the recorded length are cut off, so the new value directly follows the
        // live ones. From 10, 10, 20, 30, the sum of the last two appends 50.
        sequence.resize(std::size_t(length));
        sequence.push_back(value);
        record.selectedStrategyActualSequenceLength = int(sequence.size());
        record.selectedStrategyActualBet = SequenceBet(id, sequence);
        return {false, StripChange::AddNumber};
    }
    const bool fromBothEnds = step == SequenceStep::DropFirstAndLast;
    const StripChange strip = fromBothEnds ? StripChange::RemoveFirstAndLast : StripChange::RemoveLastTwo;
    const int left = std::max(length - 2, 0);
    // The old entries and the old bet stay in the record; the length of 0 is what marks the
    // sequence as played out.
    if (left == 0) {
        record.selectedStrategyActualSequenceLength = 0;
        return {true, strip};
    }
    // From 10, 20, 30, 40, starting at 1 keeps 20, 30, and starting at 0 keeps 10, 20. The bet is
    // worked out afterwards, from the entries that remain.
    Keep(record, sequence, fromBothEnds ? 1 : 0, std::size_t(left));
    record.selectedStrategyActualBet = SequenceBet(id, sequence);
    return {false, strip};
}

} // namespace

// `base` and `start` can differ: ApplyStepRule passes the strategy's minimum bet as the base and
// the bet the run was set up with as the start.
std::int64_t NextBet(BetStep step, std::int64_t bet, std::int64_t base, std::int64_t start) {
    switch (step) {
    case BetStep::Keep: return bet;
    case BetStep::ToBase: return base;
    case BetStep::Double: return Money::Multiply(bet, 2);
    case BetStep::Triple: return Money::Multiply(bet, 3);
    case BetStep::PlusStart: return Money::Add(bet, start);
    // With a start of 10, a bet of 30 falls to 20, and a bet of 10 stays at 10 instead of reaching
    // 0.
    case BetStep::LessStartNotBelowStart: return std::max(Money::Subtract(bet, start), start);
    case BetStep::PlusBase: return Money::Add(bet, base);
    }
    return bet;
}

StepResult ApplyStepRule(RoulettePlayerData& record, bool won) {
    const int id = record.selectedStrategy;
    if (!IsStrategy(id)) return {};
    const StrategyKind& kind = Kind(id);
    if (kind.sequence) return StepSequence(record, id, won ? kind.sequence->onWin : kind.sequence->onLoss);
    record.selectedStrategyActualBet = NextBet(won ? kind.onWin : kind.onLoss, record.selectedStrategyActualBet,
                                               record.strategyMinBet[id], record.strategyActualBet[id]);
    return {};
}

namespace {

/// The sum of the sequence at a base of one, without building it: a length read from a save may be any number.
std::int64_t SequenceSum(int id, int length) {
    if (length <= 0) return 0;
    if (ShapeOf(id) == SequenceShape::Rising) return std::int64_t(length) * (length + 1) / 2;
    std::int64_t sum = 0, previous = 0, current = 1;
    // The second condition ends the loop once the sum stands at the largest 64-bit value, however
    // much of the length remains. A length of 4 sums to 1 + 1 + 2 + 3 = 7.
    for (int i = 0; i < length && sum < std::numeric_limits<std::int64_t>::max(); ++i) {
        sum = Money::Add(sum, current);
        const std::int64_t next = Money::Add(previous, current);
        previous = current;
        current = next;
    }
    return sum;
}

} // namespace

// Prices the stored settings by the same cost rule as the card's estimate: a rising sequence of 4
// at 10 costs 10 * 10 = 100. Settings that cannot be played, such as a length below the minimum or
// no rounds, cost 0.
std::int64_t RepeatCost(const RoulettePlayerData& record) {
    const int id = record.selectedStrategy;
    if (!IsStrategy(id)) return 0;
    std::int64_t cost = 0;
    if (IsSequenceStrategy(id)) {
        const int length = SequenceLengthSetting(record, id);
        if (length < MIN_SEQUENCE_LENGTH) return 0;
        const std::int64_t unit =
            Kind(id).sequence->costOnBase ? record.strategyMinBet[id] : record.strategyActualBet[id];
        cost = Money::Multiply(unit, SequenceSum(id, length));
    } else if (record.strategyRoundsCount[id] > 0) {
        cost = Money::Multiply(record.strategyActualBet[id], record.strategyRoundsCount[id]);
    }
    return std::max<std::int64_t>(cost, 0);
}

// Needs a valid strategy id, as it indexes the record's settings directly. The id and the sequence
// length are stored before PrepareSequence runs because it reads both; it then replaces the bet
// set here with the sequence's first bet.
void ArmRun(RoulettePlayerData& record, int id, std::int64_t total) {
    record.selectedStrategy = id;
    record.selectedStrategyActualBet = record.strategyActualBet[id];
    record.selectedStrategyActualBalance = 0;
    if (IsSequenceStrategy(id)) {
        record.selectedStrategyActualSequenceLength = SequenceLengthSetting(record, id);
        PrepareSequence(record);
    } else {
        // Both counters start equal. CanResumeRun later reads a difference between them as a
        // counted round, and GiveBackRound uses the total as its ceiling.
        record.selectedStrategyActualRoundsCount = record.selectedStrategyTotalRoundsCount =
            record.strategyRoundsCount[id];
    }
    record.strategiesOldTotal = total;
    record.strategyActive = true;
}

void CountRound(RoulettePlayerData& record) {
    // Sequence runs have no counter to lower; their length changes in StepSequence instead.
    if (!IsSequenceStrategy(record.selectedStrategy) && record.selectedStrategyActualRoundsCount > 0)
        --record.selectedStrategyActualRoundsCount;
}

int RoundsLeft(const RoulettePlayerData& record) {
    return IsSequenceStrategy(record.selectedStrategy) ? record.selectedStrategyActualSequenceLength
                                                       : record.selectedStrategyActualRoundsCount;
}

Evaluation EvaluateRound(RoulettePlayerData& record, std::int64_t win, std::int64_t stakeLaid,
                         std::int64_t freeBalance) {
    const int id = record.selectedStrategy;
    const bool won = win >= 1;
    // Booked before the early returns, so the last round counts too. A win of 20 on a stake of 10
    // adds 10; a lost round subtracts the stake.
    record.selectedStrategyActualBalance =
        Money::Subtract(Money::Add(record.selectedStrategyActualBalance, won ? win : 0), stakeLaid);

    Evaluation evaluation;
    if (!IsStrategy(id)) {
        evaluation.end = RunEnd::Finished;
        return evaluation;
    }
    // A run out of rounds stops before the step rule, which leaves the last round's bet in the
    // record.
    if (!IsSequenceStrategy(id) && record.selectedStrategyActualRoundsCount <= 0) {
        evaluation.end = RunEnd::Finished;
        return evaluation;
    }
    const StepResult step = ApplyStepRule(record, won);
    evaluation.strip = step.strip;
    if (step.ended) {
        evaluation.end = RunEnd::Finished;
        return evaluation;
    }
    // The step rule has already run, so the balance is compared with the next round's bet, not
    // with the one just played.
    if (freeBalance < record.selectedStrategyActualBet)
        evaluation.end = RoundsLeft(record) > 0 ? RunEnd::OutOfChips : RunEnd::Finished;
    return evaluation;
}

// More than a question: it books the round and moves the bet just as EvaluateRound does, so call
// one of the two per round.
bool EndsRun(RoulettePlayerData& record, std::int64_t win, std::int64_t stakeLaid, std::int64_t freeBalance) {
    return EvaluateRound(record, win, stakeLaid, freeBalance).end != RunEnd::None;
}

bool CanResumeRun(const RoulettePlayerData& record, std::int64_t total) {
    const int id = record.selectedStrategy;
    if (!record.strategyActive || !IsStrategy(id) || total < record.selectedStrategyActualBet) return false;
    // A recorded length longer than the stored entries cannot be played on, so such a run is not
    // resumed.
    if (IsSequenceStrategy(id) && int(LiveSequence(record, id).size()) < record.selectedStrategyActualSequenceLength)
        return false;
    // The chips of a round that was counted but not spun still lie: that round comes back as the run resumes, and
    // may be its last one.
    const bool roundLies = !IsSequenceStrategy(id) && (record.betsInLayout || record.savedCurrentChipsCount > 0) &&
                           record.selectedStrategyActualRoundsCount < record.selectedStrategyTotalRoundsCount;
    // If the last round was counted but its chips still lie, the counter is 0 and the added 1 lets
    // the run resume.
    return RoundsLeft(record) + (roundLies ? 1 : 0) > 0;
}

void GiveBackRound(RoulettePlayerData& record) {
    if (IsSequenceStrategy(record.selectedStrategy)) return;
    // Undoes CountRound; the minimum keeps a repeated call from exceeding the rounds the run began
    // with.
    record.selectedStrategyActualRoundsCount =
        std::min(record.selectedStrategyActualRoundsCount + 1, record.selectedStrategyTotalRoundsCount);
}

} // namespace Quorvel::Casino::RouletteStrategies
