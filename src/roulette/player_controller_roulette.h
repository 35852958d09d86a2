#pragma once

#include "core/flow/run_state.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "roulette/rules/round.h"

namespace Quorvel::Casino::Roulette {

/// Prepares the roulette record when the scene is created, and keeps the scene's own copy of it, "roulette.dat".
class PlayerControllerRoulette : public Component {
public:
    /// `endsRun` judges the round of a running strategy that play cut off, as the record is prepared.
    explicit PlayerControllerRoulette(Roulette::RunRoundJudge endsRun) : m_endsRun(endsRun) {}

    /// Asks for the player's files to be written, and "roulette.dat" right after them, once.
    static void SaveData();

    /// Takes the kind of table, and any chip total, that the lobby has handed over.
    static void LoadLoadingParameters();
    /// Forgets the saved table and the last bet.
    static void RemoveCurrentAndSavedChips();

    /// Notes the player's total wherever a highest one is kept, and asks for a save.
    static void SetLifeTimeHighestTotal();

    // The statistics of the wheel in use. Each asks for a save.

    static void AddNumberToStatistics(int number);
    static void AddEarnedToStatistics(int64_t value);
    static void AddLostToStatistics(int64_t value);
    static void AddWinToStatistics();
    static void AddLoseToStatistics();
    static void AddHighestWinToStatistics(int64_t value);
    static void AddHighestTotalToStatistics(int64_t value);

private:
    void Awake() override;
    void Update() override;

    static void Save();

    Roulette::RunRoundJudge m_endsRun;

    static inline bool saveFlag = false;
    /// The player manager's count of saves when the request was made.
    static inline int savesBefore = 0;
    static inline const bool runStateKept = RunState::Keep(saveFlag, savesBefore);
};

} // namespace Quorvel::Casino::Roulette
