#pragma once

#include "roulette_strategies/rules/strategies_defs.h"

#include <cstdint>
#include <vector>

namespace Quorvel::Casino {
struct RoulettePlayerData;
} // namespace Quorvel::Casino

/// A strategy's run over the roulette record: arming it, counting its rounds, the step rules of each strategy and
/// the decision after each settled round. Every amount is a 64-bit count that saturates.
namespace Quorvel::Casino::RouletteStrategies {

std::vector<std::int64_t>& LiveSequence(RoulettePlayerData& record, int strategyId);
const std::vector<std::int64_t>& LiveSequence(const RoulettePlayerData& record, int strategyId);
/// The card's sequence length of a sequence strategy.
int& SequenceLengthSetting(RoulettePlayerData& record, int strategyId);
int SequenceLengthSetting(const RoulettePlayerData& record, int strategyId);

/// Fibonacci: base × 1, 1, 2, 3, 5 ...; the Labouchères: base × 1, 2, 3 ...
std::vector<std::int64_t> BuildSequence(int strategyId, std::int64_t base, int length);
/// The last entry for Fibonacci; the first plus the last for the Labouchères, or the first when it is alone.
std::int64_t SequenceBet(int strategyId, const std::vector<std::int64_t>& sequence);
/// Builds the live sequence and the first bet of the record's selected strategy from its card.
void PrepareSequence(RoulettePlayerData& record);

/// The bubbles of the live sequence's strip: up to four values whole, from five on the first two and the last two.
std::vector<std::int64_t> StripShownValues(const std::vector<std::int64_t>& sequence);
/// The bubbles that make the bet: Fibonacci's last, the Labouchères' first and last.
std::vector<bool> StripLitValues(int strategyId, std::size_t shown);

/// What the strip of the live sequence does after a step.
enum class StripChange { None, AddNumber, RemoveLastTwo, RemoveFirstAndLast };

struct StepResult {
    /// The sequence is used up.
    bool ended = false;
    StripChange strip = StripChange::None;
};

/// A round-counted strategy's next bet by its rule; `base` is the record's `strategyMinBet`, `start` its
/// `strategyActualBet`.
std::int64_t NextBet(StrategiesDefs::BetStep step, std::int64_t bet, std::int64_t base, std::int64_t start);

/// The strategy's rule for a won or a lost round, applied to the bet or the live sequence.
StepResult ApplyStepRule(RoulettePlayerData& record, bool won);

/// What the same run would cost from its start with the card's settings.
std::int64_t RepeatCost(const RoulettePlayerData& record);

/// Takes the card's settings of strategy `id` into a new run and marks it active.
void ArmRun(RoulettePlayerData& record, int id, std::int64_t total);
/// A round is counted when it is started.
void CountRound(RoulettePlayerData& record);
/// Rounds left, or for a sequence strategy the length of its sequence.
int RoundsLeft(const RoulettePlayerData& record);

enum class RunEnd { None, Finished, OutOfChips };

struct Evaluation {
    RunEnd end = RunEnd::None;
    StripChange strip = StripChange::None;
};

/// Books the round and decides whether the run goes on. `stakeLaid` is what lay on the table; `freeBalance` the
/// chips the player holds once the round is settled, beyond any that still lie.
Evaluation EvaluateRound(RoulettePlayerData& record, std::int64_t win, std::int64_t stakeLaid,
                         std::int64_t freeBalance);
/// Books a round that play cut off, as the record is prepared, and tells whether the run ends with it.
bool EndsRun(RoulettePlayerData& record, std::int64_t win, std::int64_t stakeLaid, std::int64_t freeBalance);

/// The run can be taken up: its strategy exists, the chips cover its bet, it has rounds left, and a sequence run's
/// sequence holds as many entries as its length says.
bool CanResumeRun(const RoulettePlayerData& record, std::int64_t total);
/// A round whose chips were left on the table is given back, never above the rounds set.
void GiveBackRound(RoulettePlayerData& record);

} // namespace Quorvel::Casino::RouletteStrategies
