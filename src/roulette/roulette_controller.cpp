#include "roulette/roulette_controller.h"

#include "core/audio/sound.h"
#include "core/services/challenge_hooks.h"
#include "core/util/money.h"
#include "engine/scene/scene.h"
#include "engine/ui/input.h"
#include "roulette/betting_table.h"
#include "roulette/challenge_reports.h"
#include "roulette/chip_selector.h"
#include "roulette/controls/balance.h"
#include "roulette/controls/controls.h"
#include "roulette/controls/side_menus.h"
#include "roulette/menu/menu_controller.h"
#include "roulette/menu/select_table_script.h"
#include "roulette/player_controller_roulette.h"
#include "roulette/records.h"
#include "roulette/rules/round.h"
#include "roulette/rules/tutorial_step.h"
#include "roulette/view.h"
#include "roulette/wheel/roulette_animation_script.h"

namespace Quorvel::Casino::Roulette {

namespace {

constexpr float IDLE_LOCK_SECONDS = 0.15f;
/// Only a spin that drags on can be hurried by a tap.
constexpr float SPIN_LOCK_SECONDS = 10;
/// How long a save may wait for the rest of its moment: chips laid for the spin, and a spin for its number or its end.
constexpr double CHIPS_MOMENT_SECONDS = 2;
constexpr double SPIN_MOMENT_SECONDS = 10;

} // namespace

void RouletteController::Start() {
    Init();
}

void RouletteController::Init() {
    RoulettePlayerData& record = Record();
    currentGameState = GameState::Idle;
    m_playLock.Hold(IDLE_LOCK_SECONDS);

    if (!record.savedGame) {
        record.betsInLayout = record.emptySpin = record.savedLastBets = false;
        record.savedLastChipsCount = record.savedLastChipsStepsCount = 0;
        record.statsLastNumbersCount.fill(0);
        DropSavedTable(record);
    }
    record.resultSession = 0;
    record.strategyAutospinActive = false;
    // The table brings its bet back together with its saved chips.
    ResetBet(false);

    ShowLayout();
    view->Enter();
    tutorial->SetActive(record.tutorial);
    scriptMenu->SetMainControls();
    sideMenus->CheckActiveStrategy();
}

void RouletteController::Update() {
    if (Input::IsTouching() && !Owner().GetScene().IsHidden()) HandleTap();
    if (KeyPressed(Key::Back)) HandleBackKey();
    if (Record().quickSpin) FollowQuickSpin();

    // A round reaches the disk in two saves rather than one for every step: the chips laid and a spin that follows
    // them at once until its number is known, and the way from the number back to idle.
    const Moment moment = currentGameState != GameState::Idle ? Moment::Spin
                          : Record().betsInLayout             ? Moment::ChipsLaid
                                                              : Moment::None;
    if (std::exchange(m_moment, moment) == moment) return;
    if (moment == Moment::None)
        The::PlayerManager().EndMoment();
    else
        The::PlayerManager().BeginMoment(moment == Moment::Spin ? SPIN_MOMENT_SECONDS : CHIPS_MOMENT_SECONDS);
}

void RouletteController::OnDestroy() {
    if (m_moment != Moment::None) The::PlayerManager().EndMoment();
}

void RouletteController::OnApplicationPause(bool paused) {
    if (paused) SaveCurrentChipsAndSteps();
}

void RouletteController::OnApplicationQuit() {
    SaveCurrentChipsAndSteps();
}

bool RouletteController::IsHeldByStrategies() const {
    return sideMenus->strategies && sideMenus->strategies->IsHolding();
}

bool RouletteController::IsBtnReady() const {
    if (Record().tutorial && Record().tutorialStep == TutorialStep::WAITING) return false;
    return IsIdle() && !m_playLock.IsHeld() && !sideMenus->CoversTable() && !table->IsLayingChips() &&
           !IsRunning(&RouletteController::RestartGame);
}

void RouletteController::PressedBtnSpin() {
    if (AcceptSpinRequest()) SetGameStateRouletteSpins();
}

bool RouletteController::AcceptSpinRequest() {
    if (!IsBtnReady() || startedSpin || IsHeldByStrategies() || !controls->IsActive(Controls::Control::Play))
        return false;
    if (!controls->DisableMainControls()) return false;
    Sound::Play(*this, "ui/click");
    startedSpin = true;
    return true;
}

void RouletteController::SetGameStateRouletteSpins() {
    // 1. The wheel is on: the buttons wait, nothing of the last round is hurried, and the tutorial moves on. A tap or
    // a quick spin that hurried the last settlement is let go here, so that this round's settles in full unless it is
    // hurried anew.
    RoulettePlayerData& record = Record();
    currentGameState = GameState::RouletteSpins;
    m_playLock.Hold(SPIN_LOCK_SECONDS);
    m_fastRoulette = fastEvaluation = enabledFastEvaluation = m_roundPaid = false;
    AdvanceTutorial(record, TutorialStep::SPIN);

    // 2. The bets that lie become the last bets, which Rebet lays again, and the challenges hear of them, after the
    // result of a spin that the start booked if that still waits for them.
    if (const std::optional<std::int64_t> net = TakeBookedResult(record)) ReportResultToChallenges(*net);
    record.newBalanceDifference = 0;
    if (record.betsInLayout) {
        record.emptySpin = false;
        record.savedLastBetValue = record.bet;
        table->SaveLastChipsAndSteps();
    }
    PlayerControllerRoulette::SaveData();
    table->ReportBetsToChallenges();

    // 3. The wheel is set up, the bars withdraw their buttons and the view slides to the wheel.
    wheel->InitAllRouletteParameters();
    sideMenus->DisableBtnStatisticsForSpin();
    controls->DeactivateAllBtns();
    scriptMenu->SetMainControls();
    view->ShowWheel();
}

void RouletteController::GameSetWinningNumber(int number) {
    m_numberKnown = true;
    AdvanceTutorial(Record(), TutorialStep::SPINNING);
    table->TempResolve(number);
    // From here on a save holds the round's result in place of its chips.
    DropSavedTable(Record());
    PlayerControllerRoulette::SaveData();
    // The number is kept at once; what the way back to idle changes waits for its end.
    The::PlayerManager().EndMoment();
    The::PlayerManager().BeginMoment(SPIN_MOMENT_SECONDS);
}

void RouletteController::SetGameStateEvaluation() {
    currentGameState = GameState::Evaluation;
    Record().betsInLayout = false;
    sideMenus->EnableBtnStatisticsAfterSpin();
    StartRoutine(BeginSettlement());
}

Routine RouletteController::BeginSettlement() {
    co_await view->ShowTable();
    co_await Seconds(fastEvaluation ? 0.05f : 0.25f);
    table->Resolve();
}

void RouletteController::SetBetAndBalanceAfterResolve(std::int64_t winValue) {
    RoulettePlayerData& record = Record();
    if (winValue > 0)
        balance->ShowWin(record.bet);
    else
        balance->ReleaseBet();

    if (std::exchange(m_roundPaid, true)) return;
    SettleRound(record, The::Wallet(), Money::Subtract(winValue, record.bet));
    PlayerControllerRoulette::SetLifeTimeHighestTotal();
    UpdateBtns(true);
}

void RouletteController::SetGameStateIdle(std::int64_t win, std::int64_t bet) {
    // 1. Back to idle: the buttons wait a moment, and the bars take the finger again.
    if (currentGameState != GameState::Evaluation) return;
    RoulettePlayerData& record = Record();
    currentGameState = GameState::Idle;
    m_playLock.Hold(IDLE_LOCK_SECONDS);
    m_numberKnown = false;
    view->UnblockControls();

    // 2. The chips that lie are kept for the next start, and Rebet is offered for the bets just played.
    DeactivateBtnRebet();
    SaveCurrentChipsAndSteps();
    ActivateBtnRebet();
    // 3. A running strategy judges the round; the statistics and the challenges book it, and the spin's way to idle is
    // over in the record, in one save.
    sideMenus->EvaluateStrategy(win);
    if (!record.emptySpin) RecordSpin(record, win, bet, Total());
    record.pendingSpinStage = SpinStage::Idle;
    record.pendingSpinWin = record.pendingSpinBet = 0;
    ReportResultToChallenges(Money::Subtract(win, bet));
    PlayerControllerRoulette::SaveData();

    // 4. The tutorial's round ends the tutorial and opens the menu; any other round offers it when the chips ran out.
    if (AdvanceTutorial(record, TutorialStep::NUMBER_KNOWN)) {
        record.tutorial = false;
        tutorial->SetActive(false);
        scriptMenu->OpenMenuWithDelay();
        return;
    }
    scriptMenu->SetMainControls();
    OfferMenuIfOutOfChips();
}

void RouletteController::OfferMenuIfOutOfChips() {
    if (!IsOutOfChips(Record(), Total())) return;
    needToRestart = true;
    scriptMenu->OpenMenuWithDelay();
}

void RouletteController::UnsetPlayBtnWaiting() {
    startedSpin = false;
    m_playLock.Hold(IDLE_LOCK_SECONDS);
}

void RouletteController::AbandonBets() {
    table->StopAll();
    chipSelector->StopAll();
    table->HideAllHighlights();
    if (Record().betsInLayout) ForcedClear();
    DropSavedTable(Record());
}

void RouletteController::Restart() {
    if (!CanRestart()) return;
    needToRestart = false;
    StartRoutine(&RouletteController::RestartGame);
}

Routine RouletteController::RestartGame() {
    const bool betsLay = Record().betsInLayout;
    AbandonBets();
    if (betsLay) co_await Seconds(0.25f);
    PlayerControllerRoulette::RemoveCurrentAndSavedChips();
    DeactivateBtnRebet();

    selectTable->SetSelectedTable(false);
    Init();
    co_await Seconds(0.5f);
    table->HideAllHighlights();
    scriptMenu->HideShadow();
    OfferMenuIfOutOfChips();
}

void RouletteController::HandleTap() {
    if (IsRouletteSpins() && !m_playLock.IsHeld()) wheel->StopRouletteRotation();
    if (currentGameState == GameState::Evaluation) RequestFastEvaluation();
}

void RouletteController::HandleBackKey() {
    if (IsRouletteSpins()) return;
    if (!Record().tutorial) {
        if (sideMenus->HandleBackKey() || !IsIdle()) return;
        SaveCurrentChipsAndSteps();
    }
    scriptMenu->OpenQuitDialog();
}

void RouletteController::SetQuickSpin(bool active) {
    if (std::exchange(Record().quickSpin, active) == active) return;
    wheel->SetQuickSpin(active);
    PlayerControllerRoulette::SaveData();
}

void RouletteController::FollowQuickSpin() {
    if (IsRouletteSpins() && !std::exchange(m_fastRoulette, true)) {
        wheel->StopRouletteRotation();
        ChallengeHooks::UseQuickSpinInRoulette();
    }
    if (currentGameState == GameState::Evaluation) RequestFastEvaluation();
}

void RouletteController::RequestFastEvaluation() {
    if (enabledFastEvaluation && !m_fastEvaluationLock.IsHeld()) fastEvaluation = true;
}

void RouletteController::TempInactivateFastEvaluation() {
    m_fastEvaluationLock.Hold(0.5f);
}

void RouletteController::UpdateBet(std::int64_t change) {
    if (change == 0) return;
    Record().bet = std::max<std::int64_t>(0, Money::Add(Record().bet, change));
    UpdateBtns(true);
}

void RouletteController::ResetBet(bool animation) {
    Record().bet = 0;
    PlayerControllerRoulette::SaveData();
    if (!animation) balance->Jump();
    UpdateBtns(true);
}

void RouletteController::UpdateBalance(std::int64_t change) {
    if (change == 0) return;
    The::Wallet().Settle(Currency::Chips, change, "free chips");
    PlayerControllerRoulette::SetLifeTimeHighestTotal();
    UpdateBtns(true);
}

void RouletteController::SetBetsInLayout(bool betsLie) {
    Record().betsInLayout = betsLie;
    UpdateBtns(true);
}

void RouletteController::SaveCurrentChipsAndSteps() {
    if (!m_numberKnown) table->SaveCurrentChipsAndSteps();
}

void RouletteController::PressedSpinStrategy() {
    if (AcceptSpinRequest()) sideMenus->SpinStrategy();
}

void RouletteController::PressedStopStrategy() {
    if (IsHeldByStrategies() || !Record().strategyActive || IsRouletteSpins()) return;
    if (controls->DisableMainControls()) sideMenus->StopStrategy();
}

void RouletteController::UpdateBtns(bool updateSelectedChip) {
    controls->UpdateBtns(updateSelectedChip);
}

void RouletteController::CheckDoubleBetsAllowed() {
    controls->CheckDoubleBetsAllowed();
}

void RouletteController::ActivateBtnRebet() {
    controls->ActivateBtnRebet();
}

void RouletteController::DeactivateBtnRebet() {
    controls->DeactivateControl(Controls::Control::Rebet);
}

void RouletteController::SetDelayForDoubleBet(int currentChipsCount) {
    controls->SetDelayForDoubleBet(currentChipsCount);
}

void RouletteController::ForcedClear() {
    controls->ForcedClear();
}

void RouletteController::DeactivateBtnsBeforeStrategy() {
    controls->DeactivateBtnsBeforeStrategy();
}

void RouletteController::ActivateBtnsAfterStrategy() {
    controls->ActivateBtnsAfterStrategy();
}

void RouletteController::HideAllBubblesBeforeStrategy() {
    chipSelector->DisableScrolling();
}

void RouletteController::CloseDialogStatistics() {
    sideMenus->CloseDialogStatistics();
}

void RouletteController::ShowLayout() {
    table->ForcedShowLayout();
}

void RouletteController::HideLayout() {
    table->ForcedHideLayout();
}

} // namespace Quorvel::Casino::Roulette
