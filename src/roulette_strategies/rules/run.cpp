#include "roulette_strategies/rules/run.h"

#include "core/records/roulette_player_data.h"
#include "core/util/money.h"
#include "roulette_strategies/rules/strategies_defs.h"

#include <algorithm>
#include <utility>

namespace Quorvel::Casino::RouletteStrategies {

using namespace StrategiesDefs;

std::vector<std::int64_t>& LiveSequence(RoulettePlayerData& record, int strategyId) {
    return const_cast<std::vector<std::int64_t>&>(LiveSequence(std::as_const(record), strategyId));
}

const std::vector<std::int64_t>& LiveSequence(const RoulettePlayerData& record, int strategyId) {
    return strategyId == STRATEGY_LABOUCHERE           ? record.strategySequence_Labouchere
           : strategyId == STRATEGY_REVERSE_LABOUCHERE ? record.strategySequence_ReverseLabouchere
                                                       : record.strategySequence_Fibonacci;
}

int& SequenceLengthSetting(RoulettePlayerData& record, int strategyId) {
    return strategyId == STRATEGY_LABOUCHERE           ? record.strategySequenceLength_Labouchere
           : strategyId == STRATEGY_REVERSE_LABOUCHERE ? record.strategySequenceLength_ReverseLabouchere
                                                       : record.strategySequenceLength_Fibonacci;
}

int SequenceLengthSetting(const RoulettePlayerData& record, int strategyId) {
    return SequenceLengthSetting(const_cast<RoulettePlayerData&>(record), strategyId);
}

std::vector<std::int64_t> BuildSequence(int strategyId, std::int64_t base, int length) {
    std::vector<std::int64_t> sequence(std::size_t(std::max(length, 0)));
    std::int64_t previous = 0, current = 1;
    for (std::size_t i = 0; i < sequence.size(); ++i) {
        if (strategyId == STRATEGY_FIBONACCI) {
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
    if (strategyId == STRATEGY_FIBONACCI) return sequence.back();
    return sequence.size() == 1 ? sequence.front() : Money::Add(sequence.front(), sequence.back());
}

std::vector<std::int64_t> StripShownValues(const std::vector<std::int64_t>& sequence) {
    if (sequence.size() <= 4) return sequence;
    return {sequence[0], sequence[1], sequence[sequence.size() - 2], sequence.back()};
}

std::vector<bool> StripLitValues(int strategyId, std::size_t shown) {
    std::vector<bool> lit(shown, false);
    if (shown == 0) return lit;
    lit.back() = true;
    if (strategyId != STRATEGY_FIBONACCI) lit.front() = true;
    return lit;
}

void PrepareSequence(RoulettePlayerData& record) {
    const int id = record.selectedStrategy;
    if (!IsSequenceStrategy(id)) return;
    std::vector<std::int64_t>& sequence = LiveSequence(record, id);
    sequence = BuildSequence(id, record.strategyActualBet[id], record.selectedStrategyActualSequenceLength);
    record.selectedStrategyActualBet = SequenceBet(id, sequence);
}

namespace {

/// Keeps the entries from `first` on, `count` of them.
void Keep(RoulettePlayerData& record, std::vector<std::int64_t>& sequence, std::size_t first, std::size_t count) {
    sequence = std::vector<std::int64_t>(sequence.begin() + first, sequence.begin() + first + count);
    record.selectedStrategyActualSequenceLength = int(count);
}

StepResult ShrinkFromBothEnds(RoulettePlayerData& record, int id) {
    std::vector<std::int64_t>& sequence = LiveSequence(record, id);
    const int length = std::min<int>(record.selectedStrategyActualSequenceLength, int(sequence.size()));
    const int left = std::max(length - 2, 0);
    if (left == 0) {
        record.selectedStrategyActualSequenceLength = 0;
        return {true, StripChange::RemoveFirstAndLast};
    }
    Keep(record, sequence, 1, std::size_t(left));
    record.selectedStrategyActualBet = SequenceBet(id, sequence);
    return {false, StripChange::RemoveFirstAndLast};
}

StepResult Append(RoulettePlayerData& record, int id, std::int64_t value) {
    std::vector<std::int64_t>& sequence = LiveSequence(record, id);
    sequence.resize(std::size_t(std::min<int>(record.selectedStrategyActualSequenceLength, int(sequence.size()))));
    sequence.push_back(value);
    record.selectedStrategyActualSequenceLength = int(sequence.size());
    record.selectedStrategyActualBet = SequenceBet(id, sequence);
    return {false, StripChange::AddNumber};
}

StepResult StepFibonacci(RoulettePlayerData& record, bool won) {
    std::vector<std::int64_t>& sequence = LiveSequence(record, STRATEGY_FIBONACCI);
    const int length = std::min<int>(record.selectedStrategyActualSequenceLength, int(sequence.size()));
    if (!won) {
        const std::int64_t next = length >= 2   ? Money::Add(sequence[length - 1], sequence[length - 2])
                                  : length == 1 ? sequence[0]
                                                : 0;
        return Append(record, STRATEGY_FIBONACCI, next);
    }
    const int left = std::max(length - 2, 0);
    if (left == 0) {
        record.selectedStrategyActualSequenceLength = 0;
        return {true, StripChange::RemoveLastTwo};
    }
    Keep(record, sequence, 0, std::size_t(left));
    record.selectedStrategyActualBet = sequence.back();
    return {false, StripChange::RemoveLastTwo};
}

} // namespace

StepResult ApplyStepRule(RoulettePlayerData& record, bool won) {
    const int id = record.selectedStrategy;
    if (!IsStrategy(id)) return {};
    std::int64_t& bet = record.selectedStrategyActualBet;
    const std::int64_t base = record.strategyMinBet[id];
    // Each strategy's rule for the next bet; the three sequence strategies change their sequence instead.
    switch (id) {
    case STRATEGY_MARTINGALE: bet = won ? base : Money::Multiply(bet, 2); break;
    case STRATEGY_REVERSE_MARTINGALE: bet = won ? Money::Multiply(bet, 2) : base; break;
    case STRATEGY_D_ALEMBERT: {
        const std::int64_t start = record.strategyActualBet[id];
        bet = won ? std::max(Money::Subtract(bet, start), start) : Money::Add(bet, start);
        break;
    }
    case STRATEGY_FIBONACCI: return StepFibonacci(record, won);
    case STRATEGY_LABOUCHERE: return won ? ShrinkFromBothEnds(record, id) : Append(record, id, bet);
    case STRATEGY_REVERSE_LABOUCHERE: return won ? Append(record, id, bet) : ShrinkFromBothEnds(record, id);
    case STRATEGY_INSURANCE:
    case STRATEGY_MIDDLE:
        if (!won) bet = Money::Multiply(bet, 2);
        break;
    case STRATEGY_OSCARS_GRIND:
        if (won) bet = Money::Add(bet, base);
        break;
    case STRATEGY_64: bet = won ? base : Money::Multiply(bet, 3); break;
    default: break;
    }
    return {};
}

namespace {

std::int64_t Triangle(std::int64_t length) {
    return length * (length + 1) / 2;
}

std::int64_t FibonacciSum(int length) {
    std::int64_t sum = 0;
    for (std::int64_t entry : BuildSequence(STRATEGY_FIBONACCI, 1, length)) sum = Money::Add(sum, entry);
    return sum;
}

} // namespace

std::int64_t RepeatCost(const RoulettePlayerData& record) {
    const int id = record.selectedStrategy;
    if (!IsStrategy(id)) return 0;
    std::int64_t cost = 0;
    if (IsSequenceStrategy(id)) {
        const int length = SequenceLengthSetting(record, id);
        if (length < MIN_SEQUENCE_LENGTH) return 0;
        cost = id == STRATEGY_FIBONACCI    ? Money::Multiply(record.strategyActualBet[id], FibonacciSum(length))
               : id == STRATEGY_LABOUCHERE ? Money::Multiply(record.strategyActualBet[id], Triangle(length))
                                           : Money::Multiply(record.strategyMinBet[id], Triangle(length));
    } else if (record.strategyRoundsCount[id] > 0) {
        cost = Money::Multiply(record.strategyActualBet[id], record.strategyRoundsCount[id]);
    }
    return std::max<std::int64_t>(cost, 0);
}

void ArmRun(RoulettePlayerData& record, int id, std::int64_t total) {
    record.selectedStrategy = id;
    record.selectedStrategyActualBet = record.strategyActualBet[id];
    record.selectedStrategyActualBalance = 0;
    if (IsSequenceStrategy(id)) {
        record.selectedStrategyActualSequenceLength = SequenceLengthSetting(record, id);
        PrepareSequence(record);
    } else {
        record.selectedStrategyActualRoundsCount = record.selectedStrategyTotalRoundsCount =
            record.strategyRoundsCount[id];
    }
    record.strategiesOldTotal = total;
    record.strategyActive = true;
}

void CountRound(RoulettePlayerData& record) {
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
    record.selectedStrategyActualBalance =
        Money::Subtract(Money::Add(record.selectedStrategyActualBalance, won ? win : 0), stakeLaid);

    Evaluation evaluation;
    if (!IsStrategy(id)) {
        evaluation.end = RunEnd::Finished;
        return evaluation;
    }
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
    if (freeBalance < record.selectedStrategyActualBet)
        evaluation.end = RoundsLeft(record) > 0 ? RunEnd::OutOfChips : RunEnd::Finished;
    return evaluation;
}

bool EndsRun(RoulettePlayerData& record, std::int64_t win, std::int64_t stakeLaid, std::int64_t freeBalance) {
    return EvaluateRound(record, win, stakeLaid, freeBalance).end != RunEnd::None;
}

bool CanResumeRun(const RoulettePlayerData& record, std::int64_t total) {
    const int id = record.selectedStrategy;
    if (!record.strategyActive || !IsStrategy(id) || total < record.selectedStrategyActualBet) return false;
    if (IsSequenceStrategy(id) && int(LiveSequence(record, id).size()) < record.selectedStrategyActualSequenceLength)
        return false;
    // The chips of a round that was counted but not spun still lie: that round comes back as the run resumes, and
    // may be its last one.
    const bool roundLies = !IsSequenceStrategy(id) && (record.betsInLayout || record.savedCurrentChipsCount > 0) &&
                           record.selectedStrategyActualRoundsCount < record.selectedStrategyTotalRoundsCount;
    return RoundsLeft(record) + (roundLies ? 1 : 0) > 0;
}

void GiveBackRound(RoulettePlayerData& record) {
    if (IsSequenceStrategy(record.selectedStrategy)) return;
    record.selectedStrategyActualRoundsCount =
        std::min(record.selectedStrategyActualRoundsCount + 1, record.selectedStrategyTotalRoundsCount);
}

} // namespace Quorvel::Casino::RouletteStrategies
