/*
 * Declares a lobby screen whose scene parts are wired in as references and whose work hangs on the
 * engine's callbacks and the loaded, closed and reloaded hooks. The filter menu, the rows and the
 * season block share one object's state, so the flags and counters at the end carry over between
 * calls. Steps that spread over time are declared as routines, the others as plain methods.
 */
#pragma once

#include "events/rules/leaderboards_defs.h"
#include "lobby/lobby_screen_controller.h"

namespace Quorvel {
class Label;
class Scrollbar;
} // namespace Quorvel

namespace Quorvel::Casino {

class LeaderboardsPlayer;
/// The leaderboards screen: the list in five filters, the season's countdown, and the reward at its end.
class LeaderboardsController : public LobbyScreenController {
public:
    using Defs = EventRules::LeaderboardsDefs;

    // Despite its capitals this is an ordinary member that can change at run time, unlike the
    // constexpr durations below.
    bool ANIMATE_REWARDS = true;
    WIRED(Label, m_total);
    WIRED(Label, m_diamonds);
    WIRED(Object, btnFilter);
    WIRED(Object, btnFilterPosIn);
    WIRED(Object, btnFilterPosOut);
    WIRED(Object, filterDropdownMenu);
    // Sized by the same constant as `filterValue`, so an index in range for one is in range for
    // the other.
    std::array<Ref<Object>, Defs::TOTAL_FILTER_ITEMS> filterDropdownMenuSelector;
    std::array<Ref<Object>, Defs::TOTAL_FILTER_ITEMS> filterValue;
    WIRED(Object, filterBgPressed);
    WIRED(Object, filterDropdownMenuOverlay);
    std::array<Ref<Object>, 5> rewards;
    std::vector<Ref<LeaderboardsPlayer>> playersScript;
    WIRED(Label, seasonNumberValue);
    std::array<Ref<Label>, 4> seasonEndTimeValue;
    std::array<Ref<Label>, 5> seasonRewardsValue;
    std::array<Ref<Object>, 5> seasonRewardsIconChip;
    WIRED(Scrollbar, scrollbar);

    static constexpr float DURATION_DROPDOWN_MENU_SHOW = 0.25f;
    static constexpr float DURATION_DROPDOWN_MENU_HIDE = 0.1f;
    static constexpr float DURATION_FILTER_BG_CHANGE = 0.05f;

    void PressedBtnFilter();
    void PressedFilterItem(int id);
    void PressedOverlay();
    void PressedArrow(int id);

protected:
    void OnScreenLoaded() override;
    void OnScreenClosed() override;
    void OnScreenReloaded() override;

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;

    void InitFilter();
    void InitPlayers();
    void InitSeason();
    void SetPlayers();
    void UpdateSeasonEndTime(bool intro);
    void EndSeason(std::int64_t now);
    /// The ended season's zeros stay while its reward flies; then the new season is shown.
    Routine SetNextSeason();
    // The caller goes on without waiting for the routine to finish.
    void SetRewards() { StartRoutine(&LeaderboardsController::SetRewardsCoroutine); }
    Routine SetRewardsCoroutine();
    void ShowFilter();
    void HideFilter();
    void ShowFilterDropdownMenu();
    Routine HideFilterDropdownMenu(bool delay, bool animations);
    void PlaySoundClick();
    void ShowCounters();
    static std::int64_t Now();

    // The entries as data, held by value, apart from the row components in `playersScript`.
    std::vector<EventRules::LeaderboardsPlayerItem> players;
    int filterSelectedId = 0;
    bool filterDropdownMenuActive = false;
    float updateSeasonCounter = 0;
    bool endOfSeasonFlag = false;
    bool firstTimeOpen = true;
    bool readyForRewardsAnimation = false;
};

} // namespace Quorvel::Casino
