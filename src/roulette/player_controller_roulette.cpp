#include "roulette/player_controller_roulette.h"

#include "core/defs/games_defs.h"
#include "core/flow/loading_parameters.h"
#include "core/services/challenge_hooks.h"
#include "engine/device/device.h"
#include "engine/scene/application.h"
#include "roulette/challenge_reports.h"
#include "roulette/records.h"
#include "roulette/round_part.h"
#include "roulette/rules/record_setup.h"
#include "roulette/rules/round.h"
#include "roulette/rules/statistics.h"

namespace Quorvel::Casino::Roulette {

namespace {

/// The wheel moves by the frame, and its timing is made for this rate.
constexpr int FRAME_RATE = 50;

WheelStatistics StatisticsToChange() {
    PlayerControllerRoulette::SaveData();
    return WheelStatistics::Of(Record());
}

} // namespace

void Save() {
    PlayerControllerRoulette::SaveData();
}

void PlayerControllerRoulette::Awake() {
    PrepareRecord(Record(), The::Wallet(), m_endsRun);
    LoadLoadingParameters();
    SaveData();
    Device::SetKeepAwake(true);
    Application::SetTargetFrameRate(FRAME_RATE);
    Application::AfterPauseOrQuit().Connect(*this, [] { Save(); });
}

void PlayerControllerRoulette::Update() {
    // The challenges and the festival listen from the lobby, which is built after the table: a spin that the start
    // booked tells them its result once they do, in the save that clears its mark.
    if (ChallengeHooks::Reported().IsHeard())
        if (const std::optional<std::int64_t> net = TakeBookedResult(Record())) {
            ReportResultToChallenges(*net);
            SaveData();
        }
    // The copy follows the player's files, which wait for the end of a moment of play, so that it too is written once
    // for the moment.
    if (saveFlag && The::PlayerManager().Saves() != savesBefore) Save();
}

void PlayerControllerRoulette::SaveData() {
    if (!std::exchange(saveFlag, true)) savesBefore = The::PlayerManager().Saves();
    The::SaveData();
}

void PlayerControllerRoulette::Save() {
    saveFlag = false;
    PlayerManager::SaveGameDataLocal(Record(), "roulette.dat");
}

void PlayerControllerRoulette::LoadLoadingParameters() {
    if (LoadingParameters::activeGame != GamesDefs::ID_GAME_ROULETTE) return;
    const bool american = !LoadingParameters::activeGameEuropeanTable;
    if (std::exchange(Record().americanRoulette, american) != american) RemoveCurrentAndSavedChips();
}

void PlayerControllerRoulette::RemoveCurrentAndSavedChips() {
    Roulette::RemoveCurrentAndSavedChips(Record(), Total());
    SaveData();
}

void PlayerControllerRoulette::SetLifeTimeHighestTotal() {
    Record().statisticsLifeTimeHighestTotal = std::max(Record().statisticsLifeTimeHighestTotal, Total());
    AddHighestTotalToStatistics(Total());
}

void PlayerControllerRoulette::AddNumberToStatistics(int number) {
    StatisticsToChange().AddNumber(number);
}

void PlayerControllerRoulette::AddEarnedToStatistics(int64_t value) {
    StatisticsToChange().AddEarned(value);
}

void PlayerControllerRoulette::AddLostToStatistics(int64_t value) {
    StatisticsToChange().AddLost(value);
}

void PlayerControllerRoulette::AddWinToStatistics() {
    StatisticsToChange().AddWin();
}

void PlayerControllerRoulette::AddLoseToStatistics() {
    StatisticsToChange().AddLoss();
}

void PlayerControllerRoulette::AddHighestWinToStatistics(int64_t value) {
    StatisticsToChange().RaiseHighestWin(value);
}

void PlayerControllerRoulette::AddHighestTotalToStatistics(int64_t value) {
    StatisticsToChange().RaiseHighestTotal(value);
}

} // namespace Quorvel::Casino::Roulette
