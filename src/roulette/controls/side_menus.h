#pragma once

#include "roulette/statistics_dialog.h"
#include "roulette/strategies_overlay.h"
#include "roulette/time_lock.h"

namespace Quorvel::Casino {
namespace Roulette {
class MenuController;
class RouletteController;
} // namespace Roulette
} // namespace Quorvel::Casino

namespace Quorvel::Casino::Roulette {

class NotificationIcon;

/// The game's side of the strategies and the statistics: their two buttons, and all that it tells them.
class SideMenus : public Component {
public:
    WIRED(RouletteController, game);
    WIRED(Object, btnStatistics);
    WIRED(NotificationIcon, strategiesIconNotification);
    WIRED(NotificationIcon, statisticsIconNotification);
    Ref<StrategiesOverlay> strategies;
    Ref<StatisticsDialog> statisticsMenu;

    bool CoversTable() const;
    /// The strategies' overlay is in use, for its menu or for a run.
    bool IsStrategiesShown() const;
    bool IsStatisticsShown() const;

    void PressedBtnStrategies();
    void PressedBtnStatistics();
    void CloseDialogStatistics();
    /// True if the key has closed something, and so is used up.
    bool HandleBackKey();

    /// Resumes a run that the record holds, if it can go on.
    void CheckActiveStrategy();
    void SpinStrategy();
    void StopStrategy();
    void EvaluateStrategy(std::int64_t winValue);

    void DisableBtnStatisticsForSpin();
    void EnableBtnStatisticsAfterSpin();

private:
    void Awake() override;
    void Update() override;

    void PlaySoundNotification();
    bool IsStrategyRunning() const;

    bool m_openedStatisticsDialog = false;
    TimeLock m_soundLock;
};

} // namespace Quorvel::Casino::Roulette
