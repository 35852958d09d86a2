#pragma once

#include "core/defs/chips.h"
#include "core/defs/main_defs.h"
#include "core/defs/record_sizes.h"
#include "core/records/saved_field.h"

namespace Quorvel::Casino {

/// What one Undo takes back.
enum class StepType : int { None, PlaceChip, Double };

/// How far a spin whose number is known has been booked on its way back to idle. `Booked` is a spin that a start
/// booked whole, whose result the weekly challenges and the festival have yet to hear.
enum class SpinStage : int { Idle, NumberKnown, ResultRecorded, Booked };

/// The roulette record, kept in "rouletteKWT.dat". Number 37 is the double zero.
struct RoulettePlayerData {
    static constexpr int SLOTS = Chips::MAX_CREATED_CHIPS;

    bool tutorial = true;
    int tutorialStep = 0;
    std::int64_t newBalanceDifference = 0; // Wins less bet of the spin that is being settled.
    int newWinningNumber = -1;
    std::int64_t bet = 0; // The chips on the table, which `PlayerData::total` still counts.
    int selectedChipId = 0;
    bool savedGame = false;
    bool emptySpin = false;
    bool betsInLayout = false;
    bool savedLastBets = false;
    std::int64_t savedLastBetValue = 0;

    // The chips of the last spin. The same slot of each array describes one chip; −1 is an empty slot.
    int savedLastChipsCount = 0;
    std::array<int, SLOTS> savedLastChipsId = Filled<SLOTS>(-1);
    std::array<int, SLOTS> savedLastChipsValueId = Filled<SLOTS>(-1);
    std::array<int, SLOTS> savedLastChipsPositionId = Filled<SLOTS>(-1);
    std::array<float, SLOTS> savedLastChipsPositionX{};
    std::array<float, SLOTS> savedLastChipsPositionY{};
    std::array<float, SLOTS> savedLastChipsPositionZ{};
    std::array<float, SLOTS> savedLastChipsScaleX{};
    std::array<float, SLOTS> savedLastChipsScaleY{};
    std::array<float, SLOTS> savedLastChipsScaleZ{};
    std::array<float, SLOTS> savedLastChipsRotationX{};
    std::array<float, SLOTS> savedLastChipsRotationY{};
    std::array<float, SLOTS> savedLastChipsRotationZ{};
    int savedLastChipsStepsCount = 0;
    std::array<StepType, RecordSizes::MAX_STEPS> savedLastChipsSteps{};

    // The chips on the table now
    int savedCurrentChipsCount = 0;
    std::array<int, SLOTS> savedCurrentChipsId = Filled<SLOTS>(-1);
    std::array<int, SLOTS> savedCurrentChipsValueId = Filled<SLOTS>(-1);
    std::array<int, SLOTS> savedCurrentChipsPositionId = Filled<SLOTS>(-1);
    std::array<float, SLOTS> savedCurrentChipsPositionX{};
    std::array<float, SLOTS> savedCurrentChipsPositionY{};
    std::array<float, SLOTS> savedCurrentChipsPositionZ{};
    std::array<float, SLOTS> savedCurrentChipsScaleX{};
    std::array<float, SLOTS> savedCurrentChipsScaleY{};
    std::array<float, SLOTS> savedCurrentChipsScaleZ{};
    std::array<float, SLOTS> savedCurrentChipsRotationX{};
    std::array<float, SLOTS> savedCurrentChipsRotationY{};
    std::array<float, SLOTS> savedCurrentChipsRotationZ{};
    int savedCurrentChipsStepsCount = 0;
    std::array<StepType, RecordSizes::MAX_STEPS> savedCurrentChipsSteps{};

    // An earlier form of the history, which is moved into the statistics
    int lastNumbersCount = 0;
    std::array<int, RecordSizes::TOTAL_NUMBERS_COUNT> lastNumbers{};

    std::int64_t resultLastSpin = 0;
    std::int64_t resultSession = 0;
    bool allIn = false;
    bool selectedTable = true;
    bool americanRoulette = false;
    bool timeServerAvailableFlag = true;
    std::int64_t statisticsLifeTimeHighestTotal = MainDefs::DEFAULT_CHIPS;

    // Strategies
    bool strategiesFlag = true; // False in a record from before there were strategies.
    int selectedStrategy = -1;
    bool strategyActive = false;
    bool strategiesFirstTimeOpen = false;
    bool strategyFirstTimeHints = false;
    bool strategyFirstTimePreviewHints = false;
    int selectedStrategyActualRoundsCount = 0;
    int selectedStrategyTotalRoundsCount = 0;
    int selectedStrategyActualSequenceLength = 0;
    std::int64_t selectedStrategyActualBet = 0;
    std::int64_t selectedStrategyActualBalance = 0;
    // An entry for each strategy, by id. Their length, `RecordSizes::TOTAL_STRATEGIES`, is read at run time, so that
    // a strategy added rebuilds only what walks the strategies (core/defs/strategy_count.h); they are saved as arrays
    // of that length.
    std::vector<int> strategyVariant = std::vector<int>(StrategyCount());
    std::vector<int> strategyRoundsCount = std::vector<int>(StrategyCount());
    std::vector<int> strategyBetPercentage = std::vector<int>(StrategyCount());
    std::vector<std::int64_t> strategyMinBet = std::vector<std::int64_t>(StrategyCount());
    std::vector<std::int64_t> strategyActualBet = std::vector<std::int64_t>(StrategyCount());
    int strategySequenceLength_Fibonacci = RecordSizes::DEFAULT_SEQUENCE_LENGTH;
    int strategySequenceLength_Labouchere = RecordSizes::DEFAULT_SEQUENCE_LENGTH;
    int strategySequenceLength_ReverseLabouchere = RecordSizes::DEFAULT_SEQUENCE_LENGTH;
    std::vector<std::int64_t> strategySequence_Fibonacci{0};
    std::vector<std::int64_t> strategySequence_Labouchere{0};
    std::vector<std::int64_t> strategySequence_ReverseLabouchere{0};
    std::array<int, 2> strategy150NotRandomNumbersA{-1, -1};
    std::array<int, 2> strategy150NotRandomNumbersB{-1, -1};
    std::array<int, 2> strategy150NotRandomNumbersC{-1, -1};
    std::array<int, 3> strategy666RandomNumbers{-1, -1, -1};
    std::int64_t strategiesOldTotal = 0;
    bool strategyDetailFirstTimeOpen = false;
    bool strategyAutospinActive = false;

    // Statistics of the European (EU) and the American (US) wheel
    bool statsFlag = true; // False in a record from before there were statistics.
    bool statsNotificationFlag = true;
    std::array<std::int64_t, RecordSizes::EUROPEAN_NUMBERS> statsNumbersAllTimeEU{};
    std::array<std::int64_t, RecordSizes::AMERICAN_NUMBERS> statsNumbersAllTimeUS{};
    std::array<int, RecordSizes::EUROPEAN_NUMBERS> statsNumbersSessionEU{};
    std::array<int, RecordSizes::AMERICAN_NUMBERS> statsNumbersSessionUS{};
    // Spins since each number came up; −1 never.
    std::array<int, RecordSizes::EUROPEAN_NUMBERS> statsNumbersOrderAllTimeEU =
        Filled<RecordSizes::EUROPEAN_NUMBERS>(-1);
    std::array<int, RecordSizes::AMERICAN_NUMBERS> statsNumbersOrderAllTimeUS =
        Filled<RecordSizes::AMERICAN_NUMBERS>(-1);
    std::array<int, RecordSizes::EUROPEAN_NUMBERS> statsNumbersOrderSessionEU =
        Filled<RecordSizes::EUROPEAN_NUMBERS>(-1);
    std::array<int, RecordSizes::AMERICAN_NUMBERS> statsNumbersOrderSessionUS =
        Filled<RecordSizes::AMERICAN_NUMBERS>(-1);
    std::int64_t statsEarnedAllTimeEU = 0;
    std::int64_t statsEarnedAllTimeUS = 0;
    std::int64_t statsEarnedSessionEU = 0;
    std::int64_t statsEarnedSessionUS = 0;
    std::int64_t statsLostAllTimeEU = 0;
    std::int64_t statsLostAllTimeUS = 0;
    std::int64_t statsLostSessionEU = 0;
    std::int64_t statsLostSessionUS = 0;
    int statsWinsAllTimeEU = 0;
    int statsWinsAllTimeUS = 0;
    int statsWinsSessionEU = 0;
    int statsWinsSessionUS = 0;
    int statsLossesAllTimeEU = 0;
    int statsLossesAllTimeUS = 0;
    int statsLossesSessionEU = 0;
    int statsLossesSessionUS = 0;
    std::int64_t statsHighestWinAllTimeEU = 0;
    std::int64_t statsHighestWinAllTimeUS = 0;
    std::int64_t statsHighestWinSessionEU = 0;
    std::int64_t statsHighestWinSessionUS = 0;
    std::int64_t statsHighestTotalAllTimeEU = 0;
    std::int64_t statsHighestTotalAllTimeUS = 0;
    std::int64_t statsHighestTotalSessionEU = 0;
    std::int64_t statsHighestTotalSessionUS = 0;
    // The histories, newest first. The counts are {European, American}.
    std::array<int, 2> statsLastNumbersCount{};
    std::array<int, 2> statsLastNumbersCountSession{};
    std::array<int, RecordSizes::TOTAL_NUMBERS_COUNT> statsLastNumbersEU = Filled<RecordSizes::TOTAL_NUMBERS_COUNT>(-1);
    std::array<int, RecordSizes::TOTAL_NUMBERS_COUNT> statsLastNumbersUS = Filled<RecordSizes::TOTAL_NUMBERS_COUNT>(-1);

    bool quickSpin = false;

    // The spin between its number and its return to idle: all that its chips return, their stake, and how far it was
    // booked. A start that finds one books the rest.
    std::int64_t pendingSpinWin = 0;
    std::int64_t pendingSpinBet = 0;
    SpinStage pendingSpinStage = SpinStage::Idle;

    /// Not saved: the total of the general record that this record is read beside, from which the stake of a spin not
    /// yet paid was laid. A load keeps the one of the record that it replaces.
    std::int64_t totalBeside = std::numeric_limits<std::int64_t>::max();
    void KeepContext(const RoulettePlayerData& replaced) { totalBeside = replaced.totalBeside; }
    /// Not saved: whether the file this record was read from held a usable `tutorial`.
    bool tutorialTaken = false;

    /// `RecordSizes::TOTAL_STRATEGIES`.
    static std::size_t StrategyCount();
    /// The live sequence of the strategy, if it plays one (`SEQUENCE_OF_STRATEGY`).
    const std::vector<std::int64_t>* SequenceOf(int strategy) const;

    /// The numbers of the wheel in use: 0 to 36, and 37 for the double zero of the American one.
    int NumbersOnWheel() const {
        return americanRoulette ? RecordSizes::AMERICAN_NUMBERS : RecordSizes::EUROPEAN_NUMBERS;
    }

    std::vector<SavedField> Fields();

private:
    bool IsPossibleDifference() const;
};

} // namespace Quorvel::Casino
