/*
 * Shows which avatar items are new in three places: a count on each tab, badges on the seven
 * carousel slots and a button that leads to a new item. All of them follow the player's marks, a
 * flag for each item and a count for each tab, which must change together. After a change the
 * slots are redrawn, and a moment later UpdateNotifications clears the centred item's mark and
 * refreshes the button and the open tab's count. Badges and button are animated by routines, and a
 * new one stops its opposite first.
 */
#include "avatar/badges/character_customization_item_navigation.h"

#include "avatar/carousel/avatar_item_browser.h"
#include "core/services/the.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "lobby/lobby_controller.h"

namespace Quorvel::Casino {

using namespace CharacterCustomizationDefs;
using namespace AvatarEditor;

namespace {

// A reference into the player's data, so that a change made through it reaches the stored marks.
PlayerDataAvatar& Marks() {
    return The::PlayerManager().DataAvatar;
}

} // namespace

void CharacterCustomizationItemNavigation::Start() {
    InitItemNotifications();
    InitScrollingItemsNotifications();
}

void CharacterCustomizationItemNavigation::InitItemNotifications() {
    m_buttonItemNavigation->onClick.Connect(*this,
                                            &CharacterCustomizationItemNavigation::OnButtonItemNavigationClicked);
    Object& button = m_buttonItemNavigation->Owner();
    button.SetActive(false);
    // The scale of zero matters beyond the looks: ShowItemNavigationCoroutine takes a scale of 1
    // for a button already in view and would punch its icon instead of growing it.
    button.SetScale(0).SetAlpha(0);
    m_buttonItemNavigationValue->SetText("");
    for (const Ref<Object>& badge : m_categoryItemsNotification)
        if (badge) badge->SetAlpha(0);
    UpdateMenuCategoryItemNotification(m_controller->Tab());
}

void CharacterCustomizationItemNavigation::InitScrollingItemsNotifications() {
    for (const Ref<Object>& badge : m_scrollingItemsNotifications)
        if (badge) badge->SetActive(false).SetAlpha(0);
    UpdateScrollingItemsNotifications(true);
}

Label& CharacterCustomizationItemNavigation::TabValue(int id) const {
    return m_categoryItemsNotification[id]->Child("Value").Get<Label>();
}

// Marking

void CharacterCustomizationItemNavigation::PressedAddMenuCategoryNotification(int categoryId) {
    const bool male = The::Data().IsMale;
    MarkNewItem(Marks(), Random::Stream("avatar"), categoryId, m_controller->Tab(), m_browser->Index(), male);
    The::SaveData();
    UpdateMenuCategoryItemNotification(categoryId);
    // This redraws the slots of the open tab, which need not be the tab that was passed in.
    UpdateScrollingItemsNotifications(false);
}

void CharacterCustomizationItemNavigation::UpdateScrollingItemsNotifications(bool instant) {
    const std::vector<bool>& flags = NewFlags(Marks(), m_controller->Tab(), The::Data().IsMale);
    for (int item = 0; item < std::ssize(flags); ++item) SetScrollingItemNotification(item, flags[item], instant);
    // Cancelling first leaves one pending run however often this is called, 0.05 seconds after the
    // last call.
    CancelInvoke(&CharacterCustomizationItemNavigation::UpdateNotifications);
    Invoke(0.05f, &CharacterCustomizationItemNavigation::UpdateNotifications);
}

void CharacterCustomizationItemNavigation::UpdateNotifications() {
    // The centred item's mark goes first, so that the button and the tab's badge show the count
    // that is left.
    CheckNotificationOnItem();
    CheckMenuCategoryNotification();
    UpdateMenuCategoryItemNotification(m_controller->Tab());
}

// An item counts as seen once it is in the centre. Its flag and the tab's count drop together, and
// returning early on a clear flag keeps a second call from lowering the count again.
void CharacterCustomizationItemNavigation::CheckNotificationOnItem() {
    std::vector<bool>& flags = NewFlags(Marks(), m_controller->Tab(), The::Data().IsMale);
    const int centre = m_browser->Index();
    if (centre < 0 || centre >= std::ssize(flags) || !flags[centre]) return;
    flags[centre] = false;
    --Marks().menuCategoryNotificationsCount[m_controller->Tab()];
    SetScrollingItemNotification(centre, false, false);
}

void CharacterCustomizationItemNavigation::CheckMenuCategoryNotification() {
    Marks().menuCategoryNotificationsCount[m_controller->Tab()] > 0 ? ShowItemNavigation() : HideItemNavigation();
}

// Tab badges

void CharacterCustomizationItemNavigation::UpdateMenuCategoryItemNotification(int categoryId) {
    if (categoryId < 0 || categoryId >= TABS) return;
    Marks().menuCategoryNotificationsCount[categoryId] >= 1 ? ShowMenuCategoryItemNotification(categoryId)
                                                            : HideMenuCategoryItemNotification(categoryId);
}

// Both routines are stopped first; otherwise a hide still waiting for its tween would switch off
// the badge just shown. While the owner is inactive no new routine starts.
void CharacterCustomizationItemNavigation::ShowMenuCategoryItemNotification(int id) {
    m_tabShow[id].Stop();
    m_tabHide[id].Stop();
    if (Owner().IsActiveInHierarchy()) RestartRoutine(m_tabShow[id], ShowMenuCategoryItemNotificationCoroutine(id));
}

void CharacterCustomizationItemNavigation::HideMenuCategoryItemNotification(int id) {
    m_tabShow[id].Stop();
    m_tabHide[id].Stop();
    if (Owner().IsActiveInHierarchy()) RestartRoutine(m_tabHide[id], HideMenuCategoryItemNotificationCoroutine(id));
}

Routine CharacterCustomizationItemNavigation::ShowMenuCategoryItemNotificationCoroutine(int id) {
    Object& badge = *m_categoryItemsNotification[id];
    // A badge already in view keeps its size and alpha, so a new count does not make it pop up
    // from nothing.
    if (!badge.IsActiveSelf()) badge.SetAlpha(0).SetScale(0).SetActive(true);
    TabValue(id).SetText(std::to_string(Marks().menuCategoryNotificationsCount[id]));
    TweenAlpha(badge, 1, DURATION_SHOW_NOTIFICATION).SetEase(Ease::OutBack);
    TweenScale(badge, 1, DURATION_SHOW_NOTIFICATION).SetEase(Ease::OutBack);
    m_controller->RetransformTab(id);
    // Nothing is awaited here; this statement is what makes the function a coroutine.
    co_return;
}

Routine CharacterCustomizationItemNavigation::HideMenuCategoryItemNotificationCoroutine(int id) {
    Object& badge = *m_categoryItemsNotification[id];
    if (!badge.IsActiveSelf()) co_return;
    TweenAlpha(badge, 0, DURATION_HIDE_NOTIFICATION).SetEase(Ease::Flash);
    // Waiting for the scale is enough, as the fade started just before lasts equally long.
    co_await TweenScale(badge, 0, DURATION_HIDE_NOTIFICATION).SetEase(Ease::Flash);
    badge.SetActive(false);
    m_controller->RetransformTab(id);
}

// The navigation button

void CharacterCustomizationItemNavigation::ShowItemNavigation() {
    // Showing and hiding share one routine handle, so that a later request replaces the one still
    // running.
    if (Owner().IsActiveInHierarchy()) RestartRoutine(m_navigation, ShowItemNavigationCoroutine());
}

void CharacterCustomizationItemNavigation::HideItemNavigation() {
    if (Owner().IsActiveInHierarchy()) RestartRoutine(m_navigation, HideItemNavigationCoroutine());
}

Routine CharacterCustomizationItemNavigation::ShowItemNavigationCoroutine() {
    Object& button = m_buttonItemNavigation->Owner();
    const std::string before = m_buttonItemNavigationValue->Text();
    m_buttonItemNavigationValue->SetText(std::to_string(Marks().menuCategoryNotificationsCount[m_controller->Tab()]));
    const bool textChanged = before != m_buttonItemNavigationValue->Text();
    // The flag is used up on reading, so one change of tab causes one punch at most.
    const bool tabChanged = std::exchange(changedCategoryFlag, false);
    button.SetActive(true);
    // A button at full size has its icon punched when there is news, such as a count going from 3
    // to 2. One that is hidden or still growing goes on to the tweens below.
    if (button.Scale().x == 1 && (textChanged || tabChanged)) {
        // A restart can cut an earlier punch short, so the icon is put back to full size before
        // the next one.
        m_buttonItemNavigationIcon->SetScale(1);
        TweenPunchScale(*m_buttonItemNavigationIcon, {0.2f, 0.2f}, LobbyController::DURATION_ICON_NOTIFICATION_SHOW);
        TweenAlpha(button, 1, LobbyController::DURATION_ICON_NOTIFICATION_SHOW);
        co_await Seconds(LobbyController::DURATION_ICON_NOTIFICATION_SHOW);
        m_buttonItemNavigationIcon->SetScale(1);
        co_return;
    }
    TweenScale(button, 1, LobbyController::DURATION_ICON_NOTIFICATION_SHOW).SetEase(Ease::OutBack);
    TweenAlpha(button, 1, LobbyController::DURATION_ICON_NOTIFICATION_SHOW).SetEase(Ease::OutBack);
}

Routine CharacterCustomizationItemNavigation::HideItemNavigationCoroutine() {
    Object& button = m_buttonItemNavigation->Owner();
    if (!button.IsActiveSelf()) {
        // An inactive button is set straight to the values from which the next show starts.
        button.SetAlpha(0).SetScale(0);
        co_return;
    }
    TweenAlpha(button, 0, LobbyController::DURATION_ICON_NOTIFICATION_HIDE).SetEase(Ease::InBack);
    co_await TweenScale(button, 0, LobbyController::DURATION_ICON_NOTIFICATION_HIDE).SetEase(Ease::InBack);
    button.SetActive(false);
}

void CharacterCustomizationItemNavigation::OnButtonItemNavigationClicked() {
    // Presses are ignored while the carousel is moving or tabs may not be switched, as the search
    // relies on a settled tab and item.
    if (m_browser->IsSwipping() || m_controller->switchTabDisabled) return;
    FindAssetItemWithNotification(m_controller->Tab(), false);
}

// Picks a marked item of the tab, stores it as the current one and swipes to it. It does nothing
// for a tab out of range or without new items.
void CharacterCustomizationItemNavigation::FindAssetItemWithNotification(int categoryId, bool /*resetCounter*/) {
    if (categoryId < 0 || categoryId >= TABS || Marks().menuCategoryNotificationsCount[categoryId] < 1) return;
    PlayerData& data = The::Data();
    int target = 0, total = 0;
    if (categoryId == ID_MENU_CATEGORY_FACE) {
        const std::vector<bool>& flags = NewFlags(Marks(), categoryId, data.IsMale);
        // The tab has new faces but none for this sex, so the carousel is told to change over and
        // the search is repeated after a short delay.
        if (std::ranges::find(flags, true) == flags.end()) {
            m_browser->ChangedGender();
            RestartRoutine(&CharacterCustomizationItemNavigation::FindAssetWithDelay, categoryId);
            return;
        }
        total = data.IsMale ? TOTAL_MALE_FACES : TOTAL_FEMALE_FACES;
        // Stored faces number the female ones first and the male ones after them, while the flags
        // start at 0 for either. With 10 female faces, male face 3 is stored as 13 and looked up
        // as 3. A negative value counts as 0.
        int a = std::max(0, data.Face[0]);
        if (a >= TOTAL_FEMALE_FACES) a -= TOTAL_FEMALE_FACES;
        // A current face that is itself new is kept as the target; otherwise the search goes on
        // from it.
        if (a >= std::ssize(flags) || !flags[a]) a = NextFlagged(a, flags, total, m_browser->UNLIMITED_CAROUSEL);
        target = a + (data.IsMale ? TOTAL_FEMALE_FACES : 0);
    } else {
        const std::vector<bool>& flags = NewFlags(Marks(), categoryId, data.IsMale);
        total = int(flags.size());
        target = NextFlagged(std::max(0, (*SetupOf(data, categoryId))[0]), flags, total, m_browser->UNLIMITED_CAROUSEL);
    }
    (*SetupOf(data, categoryId))[0] = target;
    m_browser->SwipeToAsset(CharacterCustomizationController::Category(categoryId), target, total);
}

Routine CharacterCustomizationItemNavigation::FindAssetWithDelay(int categoryId) {
    co_await Seconds(0.1f);
    // The whole search runs again, so the sex, the count and the flags are read afresh after the
    // delay.
    FindAssetItemWithNotification(categoryId, false);
}

// Slot badges

void CharacterCustomizationItemNavigation::SetScrollingItemNotification(int id, bool active, bool instant) {
    const int n = int(m_browser->Items().size());
    // The centred item belongs in slot 3, with three slots on either side. An endless carousel
    // wraps round: with 20 items and item 1 in the centre, item 19 gives 21, less 20 is slot 1,
    // two to the left of the centre.
    int slot = id - m_browser->Index() + 3;
    if (m_browser->UNLIMITED_CAROUSEL) {
        if (slot < 0) slot += n;
        if (slot > n - 1) slot -= n;
        // Items beyond the seven slots have no badge to change; their marks stay in the flags.
        if (slot < 0 || slot >= 7) return;
    } else if (std::abs(id - m_browser->Index()) > 3) {
        return;
    }
    Object& badge = *m_scrollingItemsNotifications[slot];
    if (active) {
        // The opposite routine is stopped even for an instant change, or a hide under way would
        // still switch the badge off afterwards.
        m_slotHide[slot].Stop();
        if (!instant) {
            RestartRoutine(m_slotShow[slot], ShowScrollingItemNotification(slot));
            return;
        }
        badge.SetAlpha(1).SetActive(true);
    } else {
        m_slotShow[slot].Stop();
        if (!instant) {
            RestartRoutine(m_slotHide[slot], HideScrollingItemNotification(slot));
            return;
        }
        badge.SetAlpha(0).SetActive(false);
    }
}

Routine CharacterCustomizationItemNavigation::ShowScrollingItemNotification(int slot) {
    Object& badge = *m_scrollingItemsNotifications[slot];
    if (!badge.IsActiveSelf()) badge.SetAlpha(0).SetActive(true);
    TweenAlpha(badge, 1, DURATION_ASSETS_CHANGE);
    co_return;
}

Routine CharacterCustomizationItemNavigation::HideScrollingItemNotification(int slot) {
    // The wait gives a show requested later in the same frame the chance to stop this routine
    // before the fade begins.
    co_await EndOfFrame();
    Object& badge = *m_scrollingItemsNotifications[slot];
    if (!badge.IsActiveSelf()) co_return;
    co_await TweenAlpha(badge, 0, DURATION_ASSETS_CHANGE);
    badge.SetActive(false);
}

void CharacterCustomizationItemNavigation::DeactivateAllScrollingItemsNotifications() {
    for (int item = 0; item < 7; ++item) SetScrollingItemNotification(item, false, false);
}

} // namespace Quorvel::Casino
