#pragma once

#include "events/rules/leaderboards_defs.h"
#include "lobby/lobby_screen_controller.h"

namespace Quorvel {
class Label;
class Scrollbar;
} // namespace Quorvel

namespace Quorvel::Casino {

/// One row of the list.
class LeaderboardsPlayer : public Component {
public:
    WIRED(Label, orderNumber);
    /// First, second, third, any later place.
    std::array<Ref<Object>, 4> orderBg;
    std::vector<Ref<Object>> avatar;
    /// The player's own avatar, as worn, in place of a picture on the player's row.
    Ref<Object> avatarYou;
    WIRED(Object, rankUp);
    WIRED(Label, rankUpValue);
    WIRED(Object, rankDown);
    WIRED(Label, rankDownValue);
    WIRED(Label, playersName);
    WIRED(Label, nameYou);
    WIRED(Label, trophiesValue);
    /// Another player's, the player's own.
    std::array<Ref<Object>, 2> bg;

    void Init(int order, int avatarId, int rankValue, std::string_view name, int trophies, bool isPlayer);

private:
    void SetOrder(int number);
    void SetAvatar(int id);
    void SetRank(int value);
    void SetName(std::string_view name, bool isPlayer);
    void SetTrophies(int trophies);
    void SetBg(bool isPlayer);
};

/// The leaderboards screen: the list in five filters, the season's countdown, and the reward at its end.
class LeaderboardsController : public LobbyScreenController {
public:
    using Defs = EventRules::LeaderboardsDefs;

    bool ANIMATE_REWARDS = true;
    WIRED(Label, m_total);
    WIRED(Label, m_diamonds);
    WIRED(Object, btnFilter);
    WIRED(Object, btnFilterPosIn);
    WIRED(Object, btnFilterPosOut);
    WIRED(Object, filterDropdownMenu);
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
    void SetRewards() { StartRoutine(&LeaderboardsController::SetRewardsCoroutine); }
    Routine SetRewardsCoroutine();
    void ShowFilter();
    void HideFilter();
    void ShowFilterDropdownMenu();
    Routine HideFilterDropdownMenu(bool delay, bool animations);
    void PlaySoundClick();
    void ShowCounters();
    static std::int64_t Now();

    std::vector<EventRules::LeaderboardsPlayerItem> players;
    int filterSelectedId = 0;
    bool filterDropdownMenuActive = false;
    float updateSeasonCounter = 0;
    bool endOfSeasonFlag = false;
    bool firstTimeOpen = true;
    bool readyForRewardsAnimation = false;
};

} // namespace Quorvel::Casino
