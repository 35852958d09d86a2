/*
 * Decides when the strategies overlay and the statistics dialog may open, resumes or drops a
 * stored strategy run, and polls the player's record for the two notification marks. Opening
 * either one first takes the press lock of the controls, then changes and saves the record, and
 * activates the overlay's object before calling into it. The statistics also hide the layout and
 * withdraw the buttons, which CloseDialogStatistics undoes.
 */
#include "roulette/controls/side_menus.h"

#include "core/audio/sound.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "roulette/betting_table.h"
#include "roulette/controls/controls.h"
#include "roulette/controls/notification_icon.h"
#include "roulette/menu/menu_controller.h"
#include "roulette/player_controller_roulette.h"
#include "roulette/records.h"
#include "roulette/roulette_controller.h"
#include "roulette/rules/round.h"
#include "roulette/rules/statistics.h"

namespace Quorvel::Casino::Roulette {
namespace {

constexpr int SPINS_FOR_STRATEGIES_NOTIFICATION = 1;
constexpr int SPINS_FOR_STATISTICS_NOTIFICATION = 3;
constexpr float BUTTON_FADE_SECONDS = 0.25f;

} // namespace

void SideMenus::Awake() {
    strategiesIconNotification->onShown.Connect(*this, &SideMenus::PlaySoundNotification);
    statisticsIconNotification->onShown.Connect(*this, &SideMenus::PlaySoundNotification);
}

void SideMenus::PlaySoundNotification() {
    // Both marks share this lock, so two that appear together make one sound.
    if (m_soundLock.TryHold(0.1f)) Sound::Play(*this, "ui/notify");
}

void SideMenus::Update() {
    RoulettePlayerData& record = Record();
    if (record.tutorial || !game->IsIdle() || IsStatisticsShown()) return;
    const int spins = WheelStatistics::Of(record).lastNumbersCount;
    // Show ignores repeated calls, so the conditions can be polled every frame without starting a
    // mark again.
    if (!record.strategiesFirstTimeOpen && spins >= SPINS_FOR_STRATEGIES_NOTIFICATION)
        strategiesIconNotification->Show();
    if (record.statsNotificationFlag && spins >= SPINS_FOR_STATISTICS_NOTIFICATION) statisticsIconNotification->Show();
}

bool SideMenus::CoversTable() const {
    // An active overlay is not enough for the strategies: during a run it can be active without
    // its menu, and then it does not count as covering the table.
    return m_openedStatisticsDialog || (IsStrategiesShown() && strategies->IsMenuShown());
}

bool SideMenus::IsStrategiesShown() const {
    return strategies && strategies->Owner().IsActiveSelf();
}

bool SideMenus::IsStatisticsShown() const {
    return statisticsMenu && statisticsMenu->Owner().IsActiveSelf();
}

bool SideMenus::IsStrategyRunning() const {
    return Record().strategyActive && IsStrategiesShown();
}

void SideMenus::PressedBtnStrategies() {
    // DisableMainControls stands last because it takes the lock: a press refused by an earlier
    // test must not hold up the other buttons.
    if (!strategies || IsStrategiesShown() || !game->IsBtnReady() || !game->controls->DisableMainControls()) return;
    game->scriptMenu->SetMainControlsOverrideSorting(false);
    game->table->HideAllHighlights();
    Record().strategiesFirstTimeOpen = true;
    PlayerControllerRoulette::SaveData();
    strategiesIconNotification->Hide();

    strategies->Owner().SetActive(true);
    strategies->OpenStrategiesMenu();
}

void SideMenus::PressedBtnStatistics() {
    if (!statisticsMenu || Record().strategyAutospinActive || !game->IsBtnReady()) return;
    if (!game->controls->DisableMainControls()) return;
    m_openedStatisticsDialog = true;
    game->scriptMenu->SetMainControlsOverrideSorting(false);
    game->controls->TempDeactivateButtons();
    game->HideLayout();
    Record().statsNotificationFlag = false;
    PlayerControllerRoulette::SaveData();
    statisticsIconNotification->Hide();

    statisticsMenu->Owner().SetActive(true);
    statisticsMenu->OpenStatistics();
}

void SideMenus::CloseDialogStatistics() {
    // The flag is cleared as it is read, so layout, buttons and sorting are restored once per
    // opening. DisableBtnStatisticsForSpin relies on this, as it calls here whether or not the
    // dialog is open.
    if (!std::exchange(m_openedStatisticsDialog, false)) return;
    game->ShowLayout();
    game->controls->TempActivateButtons();
    game->scriptMenu->SetMainControlsOverrideSorting(true);
}

bool SideMenus::HandleBackKey() {
    if (IsStrategiesShown() && !Record().strategyActive) {
        strategies->PressedBtnX();
        return true;
    }
    if (IsStatisticsShown()) {
        statisticsMenu->PressedBtnX();
        return true;
    }
    // During a run the strategies are passed over above, so the key closes the statistics first if
    // they are shown. Otherwise it stops the autospin but still returns false, which leaves the
    // key to the caller.
    if (IsStrategyRunning() && Record().strategyAutospinActive) strategies->StopAutospin();
    return false;
}

void SideMenus::CheckActiveStrategy() {
    RoulettePlayerData& record = Record();
    if (strategies) strategies->Owner().SetActive(false);
    if (!record.strategyActive) return;

    if (strategies && strategies->CanResumeRun()) {
        strategies->Owner().SetActive(true);
        strategies->PlayStrategyAfterStart();
        return;
    }
    // Left active, a run that cannot go on would keep every button of the table withdrawn.
    record.strategyActive = false;
    record.selectedStrategy = -1;
    // Saved at once, so that the next start does not find the dropped run again.
    PlayerControllerRoulette::SaveData();
    if (strategies) strategies->ReleaseHold();
    game->ActivateBtnsAfterStrategy();
}

void SideMenus::SpinStrategy() {
    strategies->PressedSpinStrategy();
    TweenAlpha(*btnStatistics, 0.4f, BUTTON_FADE_SECONDS);
}

void SideMenus::StopStrategy() {
    strategies->PressedStopStrategy();
}

void SideMenus::EvaluateStrategy(std::int64_t winValue) {
    // Results of spins made outside a run end here without effect.
    if (IsStrategyRunning()) strategies->EvaluateStrategy(winValue);
}

void SideMenus::DisableBtnStatisticsForSpin() {
    CloseDialogStatistics();
    TweenAlpha(*btnStatistics, 0.4f, BUTTON_FADE_SECONDS).SetDelay(0.05f);
}

void SideMenus::EnableBtnStatisticsAfterSpin() {
    TweenAlpha(*btnStatistics, 1, BUTTON_FADE_SECONDS);
    if (IsStrategyRunning()) strategies->ActivateBtnStopOverlay();
}

} // namespace Quorvel::Casino::Roulette
