#pragma once

#include "avatar_legacy/rules/legacy_rules.h"
#include "avatar_legacy/strip/character_customization_item.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

#include <cmath>
#include <vector>

namespace Quorvel {
struct PointerEvent;
}

namespace Quorvel::Casino::Legacy {

class CharacterCustomizationAvatar;
class CharacterCustomizationController;

/// The earlier editor's item strip: a ring of cells that is dragged, flung or stepped, and snaps its nearest item to
/// the centre, where the avatar wears it. It also carries the new-item badges.
class CharacterCustomizationAssets : public Component {
public:
    static constexpr float ASSET_ITEM_MAX_SHIFT_Y = 0.2f;
    static constexpr float ASSET_ITEM_DEFAULT_SCALE = 0.7f;
    static constexpr float ASSET_ITEM_MAX_SCALE = 1.1f;
    static constexpr float LIMIT_DISTANCE_FOR_SHIFT_MULTIPLIER = 1.0f;
    /// How far short of a place, in local units, a cell still counts as resting there.
    static constexpr float REST_TOLERANCE = 0.01f;
    static constexpr float LIMIT_DISTANCE_FOR_SCALE_MULTIPLIER = 2.0f;
    static constexpr float LIMIT_DISTANCE_FOR_HIDE_MULTIPLIER = 0.5f;
    static constexpr float LIMIT_DISTANCE_FOR_HIDE_MULTIPLIER_2 = 0.05f;
    static constexpr float LIMIT_DISTANCE_FOR_RENDER_MULTIPLIER = 2.5f;
    static constexpr float DURATION_ASSETS_CHANGE = 0.1f;
    static constexpr int ROWS = CharacterCustomizationDefs::TOTAL_ASSETS_CATEGORIES;

    WIRED(CharacterCustomizationAvatar, avatarScript);
    WIRED(CharacterCustomizationController, controllerScript);
    /// By assets id; their children are the cells.
    std::array<Ref<Object>, ROWS> assetsItemsCategoryUpper;
    std::array<Ref<Object>, ROWS> assetsItemsCategoryBottom;
    /// Its children are the scrolling items, equally spaced, item k at k spacings and item L − k at −k; each has its
    /// badge as child 0.
    WIRED(Object, scrollingItemsContent);
    float MIN_SLOWING_DOWN_SPEED = 30;
    /// Passed on when the centre item is written into the avatar.
    bool updateAdditionalInfoFlag = true;

    void SetAssetsItems(int categoryId, bool instant);
    void ChangeAssetItemColor(int categoryId, int selectedAssetId);
    void ShiftAssetsItems(int change);
    bool IsWorking();
    int GetNearestAssetId() const;
    int GetNearestScrollingItemId() const;
    void StopFindNearestItemCoroutine(bool killTweeners);
    void SetDisabledDragFlag(bool active) { disabledDragFlag = active; }
    void SetDisabledDragFlag2(bool active) { disabledDragFlag2 = active; }
    void SetMainFlag() { mainFlag = true; }
    void UnsetMainFlag();
    void DisableNextStopFindCoroutine() { disabledNextStopFindCoroutine = true; }
    bool GetUpdateAdditionalInfoFlag() const { return updateAdditionalInfoFlag; }
    void ScrollToSelectedAssetItem(const Avatar& avatar, int categoryId, bool instant, bool rightDirectionOnly);
    int GetAssetsItemsCount(int menuCategoryId) const;
    /// The cells of the upper or the bottom row of a menu category, in cell order; none for a category that the
    /// current gender does not have.
    std::vector<Ref<Object>> GetAssetsItemsGameObjects(int menuCategoryId, bool upper) const;
    /// Near enough to the centre to be drawn.
    bool IsInLimitDistanceForRender(float posX) const {
        return std::abs(posX) <= LIMIT_DISTANCE_FOR_RENDER_MULTIPLIER * itemsLocalDistance;
    }
    float Spacing() const { return itemsLocalDistance; }
    Object& ScrollingItemOfSlot(int slot) const;

    // Badges
    void SetActualScrollingItemsNotifications();
    void SetScrollingItemNotification(int id, bool active);
    void DeactivateAllScrollingItemsNotifications();
    void CheckCurrentItemNotification();
    /// False when nothing of the category is marked, and no jump starts.
    bool FindAssetItemWithNotification(int categoryId, bool resetCounter);

    // Pointer events of the strip's area, in world units.
    void BeginDrag(const PointerEvent& event);
    void Drag(const PointerEvent& event);
    void EndDrag(const PointerEvent& event);

private:
    void Awake() override;
    void Update() override;

    void Init();
    int AssetsRow() const;
    void SetCurrentAssetsCount(int value);
    void SetCurrentPositions();
    void SetAssetsItemsCategories(int categoryId, bool instant);
    void KillTweens();
    void MoveAll(float by, float seconds, Ease ease);
    void FindNearestItemInstant(bool updateAdditionalInfo);
    void EndDrag2();
    static float TouchX(const PointerEvent& event);

    Routine InitCoroutine();
    Routine SetAssetsItemsCoroutine(int categoryId, bool instant);
    Routine SetAssetsItemsCategoriesCoroutine(int categoryId);
    Routine EndDragCoroutine();
    Routine CancelDragCounterCoroutine();
    Routine FindNearestItemCoroutine(bool shortDelay, float duration, int target);
    Routine ScrollToSelectedAssetItemCoroutine(int selected, int current, bool rightDirectionOnly);
    Routine SetAssetsCountCoroutine(float duration);
    Routine DisableAutoScrollFlag();
    Routine FindAssetWithDelay(int categoryId);
    Routine CheckItemNotificationEnableCoroutine();
    void ShowBadge(int scrollingItem, bool show);

    std::vector<Ref<Object>> scrollingItems;
    std::vector<float> scrollingItemsDefaultLocalPos;
    std::vector<Tween> tweenerScrollingItems;
    std::vector<RoutineHandle> badgeRoutines;
    std::vector<float> tweenerEndPos;
    std::array<int, ROWS> assetsItemsShift{};
    std::array<std::vector<Ref<CharacterCustomizationItem>>, ROWS> upperCells;
    std::array<std::vector<Ref<CharacterCustomizationItem>>, ROWS> bottomCells;
    float defaultShiftY = 0;

    bool initialized = false;
    float itemsLocalDistance = 0;
    Rules::Ring ring;
    float scrollingItemsLength = 0;
    bool positionsBuilt = false;

    bool mainFlag = false;
    bool dragFlag = false;
    bool endDragFlag = false;
    bool findAssetItemFlag = false;
    bool autoScrollFlag = false;
    bool disabledDragFlag = false;
    bool disabledDragFlag2 = false;
    bool disabledNextStopFindCoroutine = false;
    bool scrollToCurrentAsset = false;
    bool checkItemNotificationDisabled = false;
    float pointerPosX = 0;
    int dragDirection = 0;
    int oldDragDirection = 0;
    float shiftX = 0;
    int scrollShiftMultiplierType = 0;
    int oldSelectedAsset = 0;
};

} // namespace Quorvel::Casino::Legacy
