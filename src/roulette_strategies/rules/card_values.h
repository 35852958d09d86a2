#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// What a strategy card offers and shows: the steps of its bet slider, the range of its second slider, the cost
/// and estimated win of its settings, and its example run.
namespace Quorvel::Casino::RouletteStrategies {

inline constexpr int PERCENTAGE_MIN = 10;
inline constexpr int PERCENTAGE_MAX = 100;
inline constexpr int PERCENTAGE_STEP = 10;

/// The bet slider's steps for one balance: each percentage of the balance, put on the strategy's unit.
struct BetSteps {
    std::vector<int> percentages;
    std::vector<std::int64_t> bets;
    /// The lowest and the highest usable step; −1 when no step equals the unit or the largest bet.
    int pomMinId = -1;
    int pomMaxId = -1;
    std::int64_t total = 0;
    std::int64_t unit = 0;

    static BetSteps For(std::int64_t total, int strategyId);
    /// The step whose share of the balance lies nearest to this bet, raised to the unit or lowered to the balance
    /// first; the higher step on a tie. Then held between the usable steps.
    int SnapToBet(std::int64_t bet) const;
    int IndexOfPercentage(int percentage) const;
    /// The step nearest to a slider position, the lower on a tie.
    int NearestStep(float percentage) const;
};

std::int64_t BalanceStep(std::int64_t total, std::int64_t unit, int percentage);

struct BetChoice {
    bool playable = false;
    int index = 0;
    int percentage = PERCENTAGE_MIN;
    std::int64_t bet = 0;
    /// Where the slider's knob goes: the whole way when the bet is the whole balance.
    float sliderValue = PERCENTAGE_MIN;
};

/// The card's bet when it opens, from the percentage it stored (0 or less for none).
BetChoice InitialBet(std::int64_t total, int strategyId, int storedPercentage);
/// The bet for a position of the slider.
BetChoice BetAtSlider(std::int64_t total, int strategyId, float sliderValue);

struct SliderRange {
    int min = 0;
    int max = 0;
    bool interactable = false;
};

/// Spins: 1 to what the balance pays at the bet, at most 100.
SliderRange RoundsRange(std::int64_t total, std::int64_t bet);
/// How long a sequence the balance pays in full at this base bet.
int AffordableSequenceSteps(int strategyId, std::int64_t base, std::int64_t total);
SliderRange SequenceRange(int strategyId, std::int64_t base, std::int64_t total);
/// Where the second slider starts: at its most, unless the menu reopens on a card that held a count, which it keeps
/// within the new range (a sequence length only under the top).
int SecondSliderStart(const SliderRange& range, int stored, bool keepPosition, bool sequence);

struct SliderMove {
    bool atOnce = false;
    float seconds = 0;
};
/// How the second slider goes from `current` in its old range to `value` in the new one: at once where it keeps its
/// place at an end, or stays between the ends; otherwise in a slide of at most 0.15 s, shorter the nearer it is.
SliderMove SecondSliderMove(float current, float oldMin, float oldMax, bool interactable, const SliderRange& range,
                            int value);

struct CostAndWin {
    std::int64_t cost = 0;
    std::int64_t win = 0;
};

/// The cost of the configured run and its win if every round wins; none while the settings cannot be played.
std::optional<CostAndWin> ComputeCostAndWin(int strategyId, std::int64_t bet, std::int64_t baseBet, int rounds,
                                            int sequenceLength, std::int64_t total);
/// "999,999,999,999+" from 10^12 on, else the grouped amount.
std::string EstimatedWinText(std::int64_t win);

/// The first `length` amounts of the sequence as the held slider shows them: "10c    10c    20c".
std::string SequenceText(int strategyId, std::int64_t base, int length);

// The example run of the card

inline constexpr int MAX_POTENCIAL_OUTCOMES = 7;
inline constexpr std::array<bool, MAX_POTENCIAL_OUTCOMES> DEFAULT_POTENCIAL_OUTCOMES_ORDER_WIN{true, false, true, false,
                                                                                               true, true,  true};
inline constexpr int OUTCOMES_ID_WIN_TO_WIN = 0, OUTCOMES_ID_WIN_TO_LOSE = 1, OUTCOMES_ID_WIN_END = 2;
inline constexpr int OUTCOMES_ID_LOSE = 3, OUTCOMES_ID_LOSE_END = 4;
inline constexpr std::array<int, MAX_POTENCIAL_OUTCOMES> DEFAULT_POTENCIAL_OUTCOMES_ORDER{1, 3, 0, 3, 0, 0, 2};

struct Outcomes {
    /// −1 past the end of a sequence.
    std::array<std::int64_t, MAX_POTENCIAL_OUTCOMES> stakes{};
    int count = 0;
};

Outcomes PotentialOutcomes(int strategyId, std::int64_t baseBet, int rounds, int sequenceLength, std::int64_t total);
/// "2M", "1K", "999".
std::string OutcomeShortValue(std::int64_t value);
/// The picture behind example spin `index` when `count` are shown.
std::string OutcomeBackground(int index, int count);

} // namespace Quorvel::Casino::RouletteStrategies
