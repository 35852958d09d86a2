#pragma once

#include "engine/scene/component.h"
#include "roulette/time_lock.h"

namespace Quorvel::Casino {
namespace Roulette {
class Balance;
class BettingTable;
class ChipSelector;
class Controls;
class MenuController;
class RouletteAnimationScript;
class SelectTableScript;
class SideMenus;
class View;
} // namespace Roulette
} // namespace Quorvel::Casino

namespace Quorvel::Casino::Roulette {

/// Runs the roulette scene: takes a round from the spin request through the wheel and the table's settlement back
/// to idle. It is the one door through which the table, the wheel and the strategies reach the rest of the scene.
///
/// The player's `total` includes the chips on the table and the record's `bet` is their value. Both change at once;
/// only their labels count up and down.
class RouletteController : public Component {
public:
    enum class GameState { Idle, RouletteSpins, Evaluation };

    WIRED(BettingTable, table);
    WIRED(ChipSelector, chipSelector);
    WIRED(RouletteAnimationScript, wheel);
    WIRED(MenuController, scriptMenu);
    WIRED(SelectTableScript, selectTable);
    WIRED(Balance, balance);
    WIRED(Controls, controls);
    WIRED(SideMenus, sideMenus);
    WIRED(View, view);
    WIRED(Object, tutorial);

    GameState currentGameState = GameState::Idle;
    /// From an accepted spin request until its settlement has ended.
    bool startedSpin = false;
    /// The settlement is hurried.
    bool fastEvaluation = false;
    /// Set by the table once a tap may hurry the settlement.
    bool enabledFastEvaluation = false;
    /// The chips ran out; closing the menu sets the table up anew.
    bool needToRestart = false;

    bool IsIdle() const { return currentGameState == GameState::Idle; }
    bool IsRouletteSpins() const { return currentGameState == GameState::RouletteSpins; }
    /// No lock, dialog or move stands in the way of the table's buttons.
    bool IsBtnReady() const;
    /// The strategies hold the table while they judge a round or announce the end of a run.
    bool IsHeldByStrategies() const;

    // The round

    void PressedBtnSpin();
    void SetGameStateRouletteSpins();
    void GameSetWinningNumber(int number);
    void SetGameStateEvaluation();
    void SetGameStateIdle(std::int64_t win, std::int64_t bet);
    void UnsetPlayBtnWaiting();
    /// Takes every chip off the table, also those that are still on their way there.
    void AbandonBets();
    /// Clears the table and sets it up for the kind of wheel that the record names.
    void Restart();
    bool CanRestart() const { return IsIdle() && !startedSpin && !IsRunning(&RouletteController::RestartGame); }
    void SetQuickSpin(bool active);
    /// Without chips for the smallest bet, the menu opens and waits for the free chips; closing it sets the table up.
    void OfferMenuIfOutOfChips();

    // For the table

    void UpdateBet(std::int64_t change);
    void ResetBet(bool animation);
    /// The first call of a round pays its return and takes its stake, in one save; later calls only move labels.
    void SetBetAndBalanceAfterResolve(std::int64_t winValue);
    void SetBetsInLayout(bool betsLie);
    void UpdateBtns(bool updateSelectedChip);
    void CheckDoubleBetsAllowed();
    void ActivateBtnRebet();
    void DeactivateBtnRebet();
    void SetDelayForDoubleBet(int currentChipsCount);
    /// Stores the chips that lie, unless the number that decides them is already known.
    void SaveCurrentChipsAndSteps();
    void ShowLayout();
    void HideLayout();

    /// Grants chips from outside a round.
    void UpdateBalance(std::int64_t change);

    // For the strategies and the statistics

    void PressedSpinStrategy();
    void PressedStopStrategy();
    void ForcedClear();
    void DeactivateBtnsBeforeStrategy();
    void ActivateBtnsAfterStrategy();
    void HideAllBubblesBeforeStrategy();
    void TempInactivateFastEvaluation();
    void CloseDialogStatistics();

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void Init();
    bool AcceptSpinRequest();
    void HandleTap();
    void HandleBackKey();
    void FollowQuickSpin();
    void RequestFastEvaluation();
    Routine BeginSettlement();
    Routine RestartGame();

    /// Holds the buttons back; while the wheel turns, the tap that hurries it.
    TimeLock m_playLock;
    TimeLock m_fastEvaluationLock;
    bool m_fastRoulette = false;
    /// From the winning number until idle.
    bool m_numberKnown = false;
    bool m_roundPaid = false;
    /// The moment of play whose saves wait for its end (see `PlayerManager::BeginMoment`).
    enum class Moment { None, ChipsLaid, Spin };
    Moment m_moment = Moment::None;
};

} // namespace Quorvel::Casino::Roulette
