/*
 * Shows the ranked players, the season's clock and the season's rewards, with the list and the
 * rewards both depending on the chosen filter. Start builds the list and the season, Update keeps
 * the clock running, and when it reaches zero EndSeason pays the reward and SetNextSeason restarts
 * the clock after a pause. Choosing a filter closes the menu and then refills the list and the
 * rewards. Flags tie the routines together: endOfSeasonFlag stops the clock during the payout, and
 * readyForRewardsAnimation holds the rewards back until the season is set up.
 */
#include "events/leaderboards/leaderboards_controller.h"

#include "core/audio/sound.h"
#include "core/effects/flight.h"
#include "core/services/the.h"
#include "core/time/network_tools.h"
#include "core/time/ticks.h"
#include "core/util/format.h"
#include "engine/base/console.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/scrollbar.h"
#include "events/leaderboards/leaderboards_player.h"
#include "lobby/lobby_controller.h"

namespace Quorvel::Casino {

using namespace EventRules;

void LeaderboardsController::OnScreenLoaded() {
    Invoke(0.25f, &LeaderboardsController::ShowFilter);
    ShowCounters();
}

// The lobby has its own total and diamonds labels, which ShowCounters does not touch, so they are
// written from the record here.
void LeaderboardsController::OnScreenClosed() {
    HideFilter();
    m_lobbyController->TotalBarText->SetText(Utilities::FormatMoney(The::Data().total));
    m_lobbyController->DiamondsBarText->SetText(Utilities::FormatMoney(The::Data().diamonds));
    m_lobbyController->SetCasinoSettings();
}

void LeaderboardsController::OnScreenReloaded() {
    ShowCounters();
}

void LeaderboardsController::ShowCounters() {
    m_total->SetText(Utilities::FormatMoney(The::Data().total));
    m_diamonds->SetText(Utilities::FormatMoney(The::Data().diamonds));
}

void LeaderboardsController::OnEnable() {
    // The bar returns to 1, the same end a change of filter glides to, without telling its
    // listeners.
    scrollbar->SetValueWithoutNotify(1);
    SetRewards();
}

// The players must exist before the season is set up: if the season has already run out,
// InitSeason ends it at once, and the reward is worked out from their ranking.
void LeaderboardsController::Start() {
    InitFilter();
    InitPlayers();
    InitSeason();
}

// Sets the closed state that the show methods animate from: the button at its outer height, and
// the menu, overlay and pressed background at zero and inactive.
void LeaderboardsController::InitFilter() {
    Vec2 at = btnFilter->LocalPosition();
    at.y = btnFilterPosOut->LocalPosition().y;
    btnFilter->SetLocalPosition(at);
    filterDropdownMenu->SetScale(0).SetActive(false);
    filterDropdownMenuOverlay->SetAlpha(0).SetActive(false);
    filterBgPressed->SetAlpha(0).SetActive(false);
    for (int i = 0; i < Defs::TOTAL_FILTER_ITEMS; ++i) {
        filterDropdownMenuSelector[i]->SetActive(i == filterSelectedId);
        filterValue[i]->SetActive(i == filterSelectedId);
    }
}

void LeaderboardsController::InitPlayers() {
    players = MakePlayers();
    SetPlayers();
}

void LeaderboardsController::SetPlayers() {
    // The ranking holds indices into players and leaves players itself unsorted. If it starts with
    // 4, 0, 2, the first row shows players[4] as place 1 and the second players[0] as place 2.
    const std::vector<int> order = RankPlayers(players, filterSelectedId);
    for (int i = 0; i < std::min<int>(Defs::TOTAL_PLAYERS_IN_LIST, int(playersScript.size())); ++i) {
        const LeaderboardsPlayerItem& player = players[order[i]];
        playersScript[i]->Owner().SetActive(true);
        playersScript[i]->Init(i + 1, player.avatarId, player.rank, player.name, player.trophies[filterSelectedId],
                               player.isPlayer);
    }
}

// The device's clock stands in until the network time is set, so the season's countdown also runs
// before then.
std::int64_t LeaderboardsController::Now() {
    return NetworkTools::timeSet ? NetworkTools::nowTicks : Ticks::DeviceNow();
}

void LeaderboardsController::InitSeason() {
    seasonNumberValue->SetText(SeasonName(Now()));
    // Passing true skips the quarter-second throttle, so the labels are filled right away.
    UpdateSeasonEndTime(true);
    // Releases SetRewardsCoroutine, which may have been waiting since OnEnable.
    readyForRewardsAnimation = true;
}

void LeaderboardsController::Update() {
    UpdateSeasonEndTime(false);
}

// Refreshes the countdown at most every 0.25 seconds, as the counter gathers frame times and
// starts again from zero. It also notices the season's end, including one that passed while the
// game was closed.
void LeaderboardsController::UpdateSeasonEndTime(bool intro) {
    if (!intro) {
        updateSeasonCounter += Time::Delta();
        if (updateSeasonCounter < 0.25f) return;
        updateSeasonCounter = 0;
    }
    if (endOfSeasonFlag) return;
    PlayerData& data = The::Data();
    const std::int64_t now = Now();
    // No date has been stored yet, so one is chosen and saved at once; a restart then carries on
    // with the same season's end.
    if (data.nextSeasonDate <= 0) {
        data.nextSeasonDate = NextSeasonDate(now);
        The::SaveData();
    }
    // A date in the past counts as zero, so the clock never shows negative values.
    const std::int64_t remaining = std::max<std::int64_t>(data.nextSeasonDate - now, 0);
    // The time left is read as if it were a date, and dates begin at day 1, hence the subtraction
    // below. One day, 2 hours, 3 minutes and 4 seconds come out as day 2 at 02:03:04, shown as 1,
    // 2, 3, 4.
    const Ticks::Date left = Ticks::ToDate(remaining);
    const std::array parts{left.day - 1, left.hour, left.minute, left.second};
    for (int i = 0; i < 4; ++i) seasonEndTimeValue[i]->SetText(std::to_string(parts[i]));
    if (remaining <= 0) EndSeason(now);
}

void LeaderboardsController::EndSeason(std::int64_t now) {
    // Set first, so that Update cannot end the same season again while the payout plays.
    endOfSeasonFlag = true;
    int step = 0;
    // The reward depends on the filter selected at this moment. The call also fills step, which
    // picks the chip icon the reward flies from.
    const std::int64_t reward = SeasonReward(players, filterSelectedId, step);
    Console::Line("LEADERBOARDS> season reward: {}", reward);
    // The reward and the next season's date are saved together.
    The::Data().nextSeasonDate = NextSeasonDate(now);
    // The start position goes out before the chips, so that their flight begins at the icon.
    Owner().Send("SetChipsStartPosition", FlightEnd(*seasonRewardsIconChip[step]));
    Owner().Send("ReceiveChips", reward);
    Sound::Play(*this, "events/season");
    StartRoutine(&LeaderboardsController::SetNextSeason);
}

// The clock stands at zeros for these three seconds. The new season's name appears just before the
// flag lets the countdown run again towards the new date.
Routine LeaderboardsController::SetNextSeason() {
    co_await Seconds(3);
    seasonNumberValue->SetText(SeasonName(Now()));
    endOfSeasonFlag = false;
}

Routine LeaderboardsController::SetRewardsCoroutine() {
    while (!readyForRewardsAnimation) co_await Seconds(0.1f);
    // The rows are hidden before their texts change, so the new amounts are first seen as they
    // fade in.
    if (ANIMATE_REWARDS)
        for (const Ref<Object>& row : rewards) row->SetAlpha(0);
    const Defs::Rewards& table = Defs::SeasonRewards(filterSelectedId);
    for (int i = 0; i < 5; ++i) seasonRewardsValue[i]->SetText(Format::GetMoney(table[i]));
    if (!ANIMATE_REWARDS) co_return;
    // The first opening gets the longer pause; the exchange makes sure it happens once.
    co_await Seconds(std::exchange(firstTimeOpen, false) ? 0.15f : 0.05f);
    // The fades overlap: each takes 0.1 seconds but the next starts after 0.05, so the third row
    // begins as the first one finishes.
    for (const Ref<Object>& row : rewards) {
        TweenAlpha(*row, 1, 0.1f);
        co_await Seconds(0.05f);
    }
}

void LeaderboardsController::PressedBtnFilter() {
    // The button works as a toggle, and a second press closes the menu just as a press on the
    // overlay does.
    if (filterDropdownMenuActive) return PressedOverlay();
    filterDropdownMenuActive = true;
    PlaySoundClick();
    ShowFilterDropdownMenu();
}

void LeaderboardsController::ShowFilterDropdownMenu() {
    TweenAlpha(filterDropdownMenuOverlay->SetActive(true), 1, DURATION_DROPDOWN_MENU_SHOW);
    TweenAlpha(filterBgPressed->SetActive(true), 1, DURATION_FILTER_BG_CHANGE);
    TweenScale(filterDropdownMenu->SetActive(true), 1, DURATION_DROPDOWN_MENU_SHOW).SetEase(Ease::OutBack);
}

void LeaderboardsController::PressedOverlay() {
    if (!filterDropdownMenuActive) return;
    filterDropdownMenuActive = false;
    // The filter has not changed, so the menu closes without a delay and without refilling the
    // list.
    StartRoutine(HideFilterDropdownMenu(false, false));
}

void LeaderboardsController::PressedFilterItem(int id) {
    // Ignores presses that arrive once the menu is closing, as well as ids that would fall outside
    // the selector arrays.
    if (!filterDropdownMenuActive || id < 0 || id >= Defs::TOTAL_FILTER_ITEMS) return;
    filterDropdownMenuActive = false;
    PlaySoundClick();
    // Compared before the new id is stored. Choosing the same filter again still refills the list
    // and the rewards, but does not move the scrollbar.
    const bool changed = id != filterSelectedId;
    filterSelectedId = id;
    for (int i = 0; i < Defs::TOTAL_FILTER_ITEMS; ++i) filterDropdownMenuSelector[i]->SetActive(i == id);
    // The selector moves at once, while the filter's label and the list follow after the routine's
    // 0.1 second delay, when filterSelectedId already holds the new id.
    StartRoutine(HideFilterDropdownMenu(true, true));
    if (changed)
        TweenValue(*this, scrollbar->Value(), 1, 0.25f, [this](float value) {
            scrollbar->SetValue(value);
        }).SetEase(Ease::OutCubic);
}

Routine LeaderboardsController::HideFilterDropdownMenu(bool delay, bool animations) {
    if (delay) co_await Seconds(0.1f);
    Object& overlay = *filterDropdownMenuOverlay;
    Object& menu = *filterDropdownMenu;
    Object& pressed = *filterBgPressed;
    TweenAlpha(overlay, 0, DURATION_DROPDOWN_MENU_HIDE);
    // The overlay fades for as long as the menu shrinks, so the end of this one tween switches
    // both off.
    TweenScale(menu, 0, DURATION_DROPDOWN_MENU_HIDE).SetEase(Ease::Flash).OnComplete(menu, [&menu, &overlay] {
        menu.SetActive(false);
        overlay.SetActive(false);
    });
    TweenAlpha(pressed, 0, DURATION_FILTER_BG_CHANGE).OnComplete(pressed, [&pressed] { pressed.SetActive(false); });
    for (int i = 0; i < Defs::TOTAL_FILTER_ITEMS; ++i) filterValue[i]->SetActive(i == filterSelectedId);
    if (animations) {
        SetPlayers();
        SetRewards();
    }
}

void LeaderboardsController::ShowFilter() {
    TweenLocalMoveY(*btnFilter, btnFilterPosIn->LocalPosition().y, 0.25f);
}

void LeaderboardsController::HideFilter() {
    TweenLocalMoveY(*btnFilter, btnFilterPosOut->LocalPosition().y, 0.1f);
}

// Arrow 0 moves towards 1, the end where the list opens, and arrow 1 away from it; other ids do
// nothing.
void LeaderboardsController::PressedArrow(int id) {
    const float step = Defs::GetStepInList();
    if (id == 0) scrollbar->SetValue(scrollbar->Value() + step);
    if (id == 1) scrollbar->SetValue(scrollbar->Value() - step);
}

void LeaderboardsController::PlaySoundClick() {
    Sound::Play(*this, "ui/click");
}

} // namespace Quorvel::Casino
