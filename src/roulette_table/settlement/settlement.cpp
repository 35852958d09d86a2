#include "roulette_table/settlement/settlement.h"

#include "core/services/the.h"
#include "core/util/fps_meter.h"
#include "core/util/money.h"
#include "engine/scene/object.h"
#include "roulette/player_controller_roulette.h"
#include "roulette/results/dialog_animation_script.h"
#include "roulette/roulette_controller.h"
#include "roulette_table/chips/chip_piles.h"
#include "roulette_table/settlement/lower_controls.h"
#include "roulette_table/settlement/win_panel.h"
#include "roulette_table/settlement/winning_number_marker.h"
#include "roulette_table/table/layout_script.h"
#include "roulette_table/table/table_highlights.h"
#include "roulette_table/table/table_sounds.h"

namespace Quorvel::Casino::RouletteTable {
namespace {

constexpr float FAST_EVALUATION_DIVISOR = 3;
constexpr int FAST_EVALUATION_STEPS = 5;

constexpr float DURATION_GLOW_SHOW = 0.25f, DURATION_GLOW_HIDE = 2;
constexpr float DURATION_WIN_DIALOG_SHOW = 0.1f, DURATION_WIN_DIALOG_HIDE = 0.5f;
constexpr float DURATION_CHIPS_SCALE_IN = 0.15f, DURATION_CHIPS_SCALE_OUT = 1;
constexpr float DURATION_DELAY_BEFORE_PUNCH = 0.25f;
/// Under this many frames a second the two punches are a frame apart.
constexpr float SLOW_FRAME_RATE = 50;
constexpr float DURATION_DELAY_BEFORE_CHIPS_SCALE = 0.05f;
constexpr float DURATION_DELAY_BEFORE_WIN_DIALOG_HIDE = 0.5f;
constexpr float DURATION_SHORTEN_BEFORE_MOVE_WON_CHIPS = 0.95f;
constexpr float DURATION_SHIFT_CHIPS = 0.45f;
constexpr float DURATION_WINNING_NUMBER_ZERO = 1;
constexpr float DURATION_BEFORE_IDLE = 0.5f;
constexpr float DURATION_POLL = 0.05f;
constexpr float SCALE_WINNING_CHIPS = 0.2f, SCALE_WINNING_CHIPS_2 = 0.1f;

} // namespace

void Settlement::TempResolve(int winningNumber) {
    auto& record = The::RouletteData();
    const RoundResult result = Settle(table->Table(), winningNumber, record.americanRoulette);
    record.newBalanceDifference = result.Net();
    record.newWinningNumber = winningNumber;
    record.pendingSpinWin = result.winValue;
    record.pendingSpinBet = result.bet;
    record.pendingSpinStage = SpinStage::NumberKnown;
    Roulette::PlayerControllerRoulette::SaveData();
}

void Settlement::SetWinningPositions(int winningNumber) {
    m_winningNumber = winningNumber;
    m_result = Settle(table->Table(), winningNumber, The::RouletteData().americanRoulette);
    m_lastWinValue = m_result.winValue;
    highlights->BlinkNumber(winningNumber);
}

void Settlement::Resolve() {
    RestartRoutine(&Settlement::ResolveCoroutine);
}

void Settlement::MoveWonChips() {
    if (!m_result.wonPositions.empty() && !m_wonFlight.IsRunning())
        m_wonFlight = StartRoutine(MoveChipsAnimation(true));
}

void Settlement::MoveLostChips() {
    if (!m_result.lostPositions.empty() && !m_lostFlight.IsRunning())
        m_lostFlight = StartRoutine(MoveChipsAnimation(false));
}

void Settlement::OpenResolveDialog() {
    m_lastWinValue > 0 ? dialogs->SetDialogWin() : dialogs->SetDialogLose();
}

void Settlement::StopAll() {
    const bool wasShown = IsRunning(&Settlement::ResolveCoroutine);
    StopAllRoutines();
    m_result = {};
    if (!wasShown) return;
    highlights->HideGlow(DURATION_GLOW_SHOW);
    winPanel->Hide(DURATION_WIN_DIALOG_SHOW);
    marker->Minimize();
    lowerControls->Restore();
}

float Settlement::GetEvaluationDuration(float duration) const {
    return IsHurried() ? duration / FAST_EVALUATION_DIVISOR : duration;
}

bool Settlement::IsHurried() const {
    return controller->fastEvaluation;
}

void Settlement::RecordResult() {
    auto& record = The::RouletteData();
    record.resultLastSpin = m_result.Net();
    record.resultSession = Money::Add(record.resultSession, m_result.Net());
    if (m_result.Net() < 0) Roulette::PlayerControllerRoulette::AddLostToStatistics(-m_result.Net());
    if (record.pendingSpinStage == SpinStage::NumberKnown) record.pendingSpinStage = SpinStage::ResultRecorded;
    if (m_result.lostValue > 0) The::PlayerManager().AddChipsToPiggyBank(m_result.lostValue);
    Roulette::PlayerControllerRoulette::SaveData();
}

Routine Settlement::ResolveCoroutine() {
    // 1. Quick spin takes this frame to hurry the settlement. The controller asks for the hurry in its update while
    // quick spin is on, and is heard only from here on: the frame lets it do so before anything below is timed.
    controller->enabledFastEvaluation = true;
    co_await NextFrame();

    // 2. The result is booked, and the number marked on the table and under the bar.
    RecordResult();
    highlights->SetWinningPositionsGlow(m_winningNumber);
    marker->Show(m_winningNumber);
    lowerControls->Dim(m_result.winValue > 0);
    if (!IsHurried()) co_await Seconds(DURATION_DELAY_BEFORE_PUNCH);

    // 3. The number punches in the strip of last numbers and on the table. A slow device gets a frame between the two
    // punches, so that neither stutters.
    dialogs->PunchStatisticsWinningNumberItem();
    if (FPSMeter::GetFPS() < SLOW_FRAME_RATE) co_await NextFrame();
    marker->Punch();
    if (FPSMeter::GetFPS() < SLOW_FRAME_RATE) co_await NextFrame();
    const float punch = Roulette::DialogAnimationScript::DURATION_WINNING_NUMBER_PUNCH;
    co_await EvaluationWait(punch, punch);

    // 4. A win plays its panel and its chips' flights, a loss only sweeps the chips; then the round ends.
    if (!m_result.wonPositions.empty())
        co_await WinPath();
    else if (!m_result.lostPositions.empty())
        co_await LossPath();
    while (m_wonFlight.IsRunning() || m_lostFlight.IsRunning()) co_await EvaluationWait(DURATION_POLL);
    co_await AfterResolveCoroutine();
}

Routine Settlement::WinPath() {
    // 1. The win panel comes up with its sound; a tap may close it unless the settlement is hurried already.
    m_tapClosesPanel = !IsHurried();
    winPanel->Show(m_result.winValue, GetEvaluationDuration(DURATION_WIN_DIALOG_SHOW),
                   GetEvaluationDuration(DURATION_GLOW_SHOW));
    sounds->PlaySoundWin();
    co_await WinWait(DURATION_WIN_DIALOG_SHOW / 2);

    // 2. The winning fields glow, and their chips swell and settle back.
    highlights->ShowGlow(GetEvaluationDuration(DURATION_GLOW_SHOW));
    co_await WinWait(DURATION_GLOW_SHOW + DURATION_DELAY_BEFORE_CHIPS_SCALE);

    piles->Grow(m_result.wonPositions, SCALE_WINNING_CHIPS, GetEvaluationDuration(DURATION_CHIPS_SCALE_IN));
    co_await WinWait(DURATION_CHIPS_SCALE_IN);

    piles->Grow(m_result.wonPositions, -SCALE_WINNING_CHIPS_2, GetEvaluationDuration(DURATION_CHIPS_SCALE_OUT));
    highlights->HideGlow(GetEvaluationDuration(DURATION_GLOW_HIDE));
    winPanel->HideGlow(GetEvaluationDuration(DURATION_GLOW_HIDE));
    co_await WinWait(DURATION_GLOW_HIDE - DURATION_SHORTEN_BEFORE_MOVE_WON_CHIPS);

    // 3. The won chips fly off the table; the panel waits for the last of them.
    MoveWonChips();
    co_await WinWait(DURATION_SHIFT_CHIPS + DURATION_DELAY_BEFORE_WIN_DIALOG_HIDE);
    while (m_wonFlight.IsRunning()) co_await WinWait(DURATION_POLL);

    // 4. The panel goes, and then the chips that lost are swept off.
    winPanel->Hide(GetEvaluationDuration(DURATION_WIN_DIALOG_HIDE));
    if (m_result.lostPositions.empty()) {
        co_await EvaluationWait(DURATION_WIN_DIALOG_HIDE / 2);
        co_return;
    }
    co_await EvaluationWait(DURATION_WIN_DIALOG_HIDE);
    MoveLostChips();
    co_await EvaluationWait(DURATION_SHIFT_CHIPS / 2);
}

Routine Settlement::LossPath() {
    if (Bets::GetNumberColor(m_winningNumber) == Bets::NumberColor::Green) {
        co_await EvaluationWait(DURATION_WINNING_NUMBER_ZERO);
    } else {
        highlights->ShowGlow(GetEvaluationDuration(DURATION_GLOW_SHOW));
        co_await EvaluationWait(DURATION_GLOW_SHOW);
        highlights->HideGlow(GetEvaluationDuration(DURATION_GLOW_HIDE));
        co_await EvaluationWait(DURATION_GLOW_HIDE);
    }
    MoveLostChips();
    co_await EvaluationWait(DURATION_SHIFT_CHIPS / 2);
}

Routine Settlement::AfterResolveCoroutine() {
    const RoundResult result = std::exchange(m_result, {});
    // A bet that no chip stands for is not charged.
    if (result.bet == 0) controller->ResetBet(true);

    lowerControls->Restore();
    table->DestroyCreatedChips();
    controller->SetBetAndBalanceAfterResolve(0);
    controller->SetBetsInLayout(false);
    co_await Seconds(GetEvaluationDuration(DURATION_BEFORE_IDLE));

    highlights->HideAllHighlights();
    dialogs->MinimizeStatisticsWinningNumberItem();
    marker->Minimize();
    controller->SetGameStateIdle(The::Data().total > 0 ? result.winValue : 0, result.bet);
    controller->UpdateBtns(true);
    controller->UnsetPlayBtnWaiting();
}

Routine Settlement::MoveChipsAnimation(bool won) {
    co_await NextFrame();
    const float duration = GetEvaluationDuration(DURATION_SHIFT_CHIPS);
    const Object& target = *(won ? objWonChips : objLostChips);
    co_await piles->SendAway(won ? m_result.wonPositions : m_result.lostPositions, target, duration, won);
    co_await Seconds(duration * 2 / 3);
    controller->SetBetAndBalanceAfterResolve(won ? m_result.winValue : 0);
    co_await Seconds(duration);
}

/// At the normal pace the wait is cut into slices, one more than its duration holds, so that a tap can end it early.
Routine Settlement::EvaluationWait(float duration, float hurriedDuration) {
    if (IsHurried()) co_await Seconds(hurriedDuration);
    for (int slice = 0; slice <= FAST_EVALUATION_STEPS && !IsHurried(); ++slice)
        co_await Seconds(duration / FAST_EVALUATION_STEPS);
}

Routine Settlement::WinWait(float duration) {
    co_await EvaluationWait(duration);
    if (IsHurried() && std::exchange(m_tapClosesPanel, false))
        winPanel->Hide(GetEvaluationDuration(DURATION_WIN_DIALOG_HIDE));
}

} // namespace Quorvel::Casino::RouletteTable
