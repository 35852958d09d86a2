/*
 * Holds the state that the editor's parts share: the open menu category, the item selected in each
 * category, and the flags that say whether a look is loading or may be saved. The preset list asks
 * it whether presses are accepted, and hands it the newly picked preset to load. The clash warning
 * reads the open category and its item from it after a change of look, and answers through the
 * save flag. Both reach the avatar through its wired references, so these must be set before
 * either of them runs.
 */
#pragma once

#include "avatar_legacy/rules/legacy_rules.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace Quorvel {
class Label;
}

namespace Quorvel::Casino {
class AvatarView;
}

namespace Quorvel::Casino::Legacy {

class CharacterCustomizationAssets;
class CharacterCustomizationAvatar;
class ClashWarning;
class PresetMenu;
class ProfileAvatarScript;

/// The earlier avatar editor: the save button, the category bar with its new-item badges, and the buttons that it
/// passes on to the avatar and the strip. The preset list and the clash warning stand beside it.
class CharacterCustomizationController : public Component {
public:
    static constexpr float DURATION_SHOW_NAME = 0.1f;
    static constexpr float DURATION_HIDE_NAME = 0.1f;
    static constexpr float DURATION_SHOW_NOTIFICATION = 0.25f;
    static constexpr float DURATION_HIDE_NOTIFICATION = 0.1f;
    static constexpr float DURATION_CHANGE_MENU_CATEGORY = 0.25f;
    static constexpr int MENU = CharacterCustomizationDefs::TOTAL_MENU_CATEGORIES;
    static constexpr int PRESETS = CharacterCustomizationDefs::TOTAL_PRESETS;

    // Public because ClashWarning and PresetMenu use the avatar and the profile card through the
    // controller and hold no reference of their own.
    WIRED(CharacterCustomizationAvatar, avatarScript);
    WIRED(CharacterCustomizationAssets, assetsScript);
    WIRED(ProfileAvatarScript, profileAvatarScript);
    WIRED(PresetMenu, presetMenu);
    WIRED(ClashWarning, clashWarning);
    WIRED(Object, btnSaveInactive);
    std::array<Ref<Label>, 2> assetsCountInfo;
    std::array<Ref<Object>, 2> btnChangeGender;

    // The category bar.
    std::array<Ref<Object>, MENU> categoryItems;
    WIRED(Object, categoryBtn);
    WIRED(Object, categoryBtnOverlay);
    /// Their world x are the highlight's two limits.
    std::array<Ref<Object>, 2> categoryBtnLimits;
    std::array<Ref<Object>, MENU> categoryItemsContent;
    /// The shift steps A and B.
    std::array<float, 2> categoryItemsContentShift{};
    /// The content's y: closed, open, open clothes.
    std::array<float, 3> categoryItemsContentLocalPosY{};
    std::array<Ref<Object>, MENU> categoryItemsIcon;
    std::array<Ref<Object>, MENU> categoryItemsName;
    std::array<Ref<Object>, MENU> categoryItemsNotification;
    std::array<Ref<Label>, MENU> categoryItemsNotificationValue;
    float categoryItemsElementsLocalPosX1 = 0;
    std::array<float, 2> categoryItemsElementsLocalPosX2A{};
    std::array<float, 2> categoryItemsElementsLocalPosX2B{};
    std::array<float, 3> categoryItemsElementsLocalPosX3{};
    WIRED(Object, itemNavigation);
    WIRED(Object, itemNavigationIcon);
    WIRED(Label, itemNavigationValue);

    int menuCategorySelectedId = CharacterCustomizationDefs::ID_MENU_CATEGORY_FACE;

    CharacterCustomizationController();

    void Init(bool fromRoyalPass);
    int GetMenuCategorySelectedId() const { return menuCategorySelectedId; }
    // ClashWarning passes the open category here and gives the result to Rules::CollidingRows as
    // the item to test.
    int GetMenuCategoryAssetSelectedId(int categoryId) const;
    void SetMenuCategoryAssetSelectedId(int menuCategoryId, int value);
    // While this is true the preset button, the list's shade and its entries ignore presses.
    bool IsWorking() const;
    void SetAssetsCount(int value, int total);
    // A preset pick calls this with false, after the new preset id is stored and
    // LoadPresetFlag(true) is set; both have to be in place before the call.
    void LoadAvatar(bool instant);

    void SetMadeChange(bool active);
    // ClashWarning passes false while anything clashes, and true once the warning has had time to
    // fade. A preset pick also passes false before its load begins.
    void SetActiveSaveFlag(bool active);
    // Stores its argument and loads nothing: false clears the flag again.
    void LoadPresetFlag(bool active) { loadPresetFlag = active; }
    bool LoadAvatarFlag() const { return loadAvatarFlag; }
    // Raised by PresetMenu when an entry is picked. Until DeactivateLoadAvatarFlag is called, the
    // preset menu's press handlers return at once.
    void ActivateLoadAvatarFlag() { loadAvatarFlag = true; }
    void DeactivateLoadAvatarFlag() { loadAvatarFlag = false; }
    // Called at the end of a clash check, so a check that is restarted midway does not reach it.
    void DisableFromRoyalPassFlag() { fromRoyalPassFlag = false; }
    void DisableChangeSaveFlag();
    // Reads and clears in one step: a raised flag is reported to a single caller, and the next
    // call gives false until it is raised again.
    bool TakeChangeCategoryFlag() { return std::exchange(changeCategoryFlag, false); }

    void PressedBtnPreset();
    void PressedOverlay();
    void PressedPresetItem(int id);
    void PressedBtnSavePreset();
    void PressedBtnCategoryItem(int id);
    void PressedArrowAvatarLeft();
    void PressedArrowAvatarRight();
    void PressedAssetsColor(int colorId);
    void PressedArrowAssetsColorsLeft();
    void PressedArrowAssetsColorsRight();
    void PressedBtnRandomize();
    void PressedBtnChangeGender(int id);
    void PressedBtnItemNavigation();
    void PressedAddMenuCategoryNotification(int categoryId);

    void ChangeGenderForced(int id);
    void SetBtnChangeGender();
    void SaveAssetsCurrentSelection();
    void PlaySoundClick();
    void PlaySoundParticles();

    // The warning
    void CheckAssetsCompatibility();
    void ShowWarning(bool bPunch);
    void HideWarning();
    void PunchWarning();
    bool WarningShown() const;
    // A span owns nothing, so use it at once: ClashWarning clears and refills its list at each
    // check.
    std::span<const int> CollidingAssetsCategories() const;

    // The category bar
    void InitMenuCategory(bool instant);
    void CheckMenuCategoryNotification();

private:
    void Awake() override;
    void Start() override;

    Routine InitCoroutine();
    Routine SetActiveSaveFlagCoroutine();
    Routine DisableChangeSaveFlagCoroutine();

    void InitItemNotifications();
    Routine InitMenuCategoryCoroutine(bool instant);
    void ShowMenuCategoryItemName(int id);
    void HideMenuCategoryItemName(int id);
    void ShowMenuCategoryItemNotification(int id);
    void HideMenuCategoryItemNotification(int id);
    void ShowItemNavigation();
    void HideItemNavigation();
    Routine ShowItemNavigationCoroutine();
    Routine HideItemNavigationCoroutine();
    void ShowOrHide(Object& object, bool show, float duration, Ease ease);

    // Starts with item 0 for each entry. It is sized by assets categories, where the face takes
    // two ids, one for each gender.
    std::array<int, CharacterCustomizationDefs::TOTAL_ASSETS_CATEGORIES> menuCategoryAssetSelectedId{};
    bool loadPresetFlag = false;
    bool loadAvatarFlag = false;
    bool activeSaveFlag = false;
    bool disabledChangeSaveFlag = false;
    bool changeCategoryFlag = false;
    bool madeChangeFlag = false;
    bool fromRoyalPassFlag = false;
};

} // namespace Quorvel::Casino::Legacy
