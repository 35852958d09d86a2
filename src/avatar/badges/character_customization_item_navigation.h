#pragma once

#include "engine/scene/object.h"

#include <array>
#include <vector>

namespace Quorvel {
class Button;
class Label;
} // namespace Quorvel

namespace Quorvel::Casino {

class AvatarItemBrowser;
class CharacterCustomizationController;

/// New items: a count on each tab, a mark over each slot that shows one, and a button that moves the carousel to the
/// next. Looking at an item at the centre makes it old. Only `PressedAddMenuCategoryNotification` marks items.
class CharacterCustomizationItemNavigation : public Component {
public:
    static constexpr int TABS = 7;

    WIRED(CharacterCustomizationController, m_controller);
    WIRED(AvatarItemBrowser, m_browser);
    WIRED(Button, m_buttonItemNavigation);
    WIRED(Object, m_buttonItemNavigationIcon);
    WIRED(Label, m_buttonItemNavigationValue);
    /// Each has its count label as the child "Value".
    std::array<Ref<Object>, TABS> m_categoryItemsNotification;
    std::array<Ref<Object>, TABS> m_scrollingItemsNotifications;
    float DURATION_SHOW_NOTIFICATION = 0.25f;
    float DURATION_HIDE_NOTIFICATION = 0.1f;
    float DURATION_ASSETS_CHANGE = 0.1f;
    bool changedCategoryFlag = false;

    void PressedAddMenuCategoryNotification(int categoryId);
    void OnButtonItemNavigationClicked();
    void FindAssetItemWithNotification(int categoryId, bool resetCounter);
    void UpdateScrollingItemsNotifications(bool instant);
    void UpdateNotifications();
    void CheckNotificationOnItem();
    void CheckMenuCategoryNotification();
    void UpdateMenuCategoryItemNotification(int categoryId);
    void ShowMenuCategoryItemNotification(int id);
    void HideMenuCategoryItemNotification(int id);
    void ShowItemNavigation();
    void HideItemNavigation();
    void SetScrollingItemNotification(int id, bool active, bool instant);
    void DeactivateAllScrollingItemsNotifications();
    void SetChangedCategoryFlag() { changedCategoryFlag = true; }
    void InitItemNotifications();
    void InitScrollingItemsNotifications();

private:
    void Start() override;

    Label& TabValue(int id) const;
    Routine FindAssetWithDelay(int categoryId);
    Routine ShowMenuCategoryItemNotificationCoroutine(int id);
    Routine HideMenuCategoryItemNotificationCoroutine(int id);
    Routine ShowItemNavigationCoroutine();
    Routine HideItemNavigationCoroutine();
    Routine ShowScrollingItemNotification(int slot);
    Routine HideScrollingItemNotification(int slot);

    std::array<RoutineHandle, TABS> m_tabShow, m_tabHide, m_slotShow, m_slotHide;
    RoutineHandle m_navigation;
};

} // namespace Quorvel::Casino
