#pragma once

#include "avatar_legacy/avatar/colour_chips.h"
#include "avatar_legacy/rules/legacy_rules.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Quorvel {
class Image;
}

namespace Quorvel::Casino {
class AvatarView;
struct PlayerDataAvatar;
} // namespace Quorvel::Casino

namespace Quorvel::Casino::Legacy {

class AssetsEditor;
class CharacterCustomizationAssets;
class CharacterCustomizationController;

/// The player's avatar record, which every part of the earlier editor reads and changes.
PlayerDataAvatar& AvatarRecord();

/// The earlier editor's avatar: what it wears with the variant chosen for every item, drawn one category at a time
/// with short fades. It also keeps the layer order, the gender, the counter, the randomizer and the colour chips.
class CharacterCustomizationAvatar : public Component {
public:
    static constexpr float DURATION_AVATAR_CHANGE = 0.1f;
    static constexpr int CHIPS = ColourChips::CHIPS;
    static constexpr int MENU = CharacterCustomizationDefs::TOTAL_MENU_CATEGORIES;

    WIRED(CharacterCustomizationController, controllerScript);
    WIRED(CharacterCustomizationAssets, assetsScript);
    WIRED(AssetsEditor, assetsEditorScript);
    /// Its layers are the seven category layers.
    WIRED(AvatarView, avatarView);
    /// The strip's items of the open category, among the layers.
    WIRED(Object, layerDynamicItems);
    /// Shown on the face tab only.
    WIRED(Object, btnChangeGender);

    /// The chips of the worn item's colours; the avatar decides what they show.
    ColourChips colours;

    // Model
    void Init();
    void LoadAvatar(int menuCategorySelectedId, int menuCategoryAssetSelectedId, bool instant);
    Avatar& GetCurrentAvatar() { return currentAvatar; }
    const Avatar& CurrentAvatar() const { return currentAvatar; }
    void SetCurrentAvatar(int menuCategorySelectedId, int change);
    void SetCurrentAvatarInstant(int menuCategoryId, int value, bool bSetAdditionalInfo);
    void SetCurrentAvatarWithoutChange(int menuCategoryId);
    /// Shows one category as the avatar and the colours say.
    void SetCurrentAvatarCategory(int menuCategoryId, bool instant);
    void StopChangeAvatarCoroutines();
    void SelectPressedAssetItem(int id);
    void SetScrollToItemFlag(bool active) { scrollToItemFlag = active; }

    // Gender and counter
    void SetBtnChangeGender();
    void ChangeGender();
    bool GetChangeGenderFlag() const { return changeGenderFlag; }
    void SetChangeGenderFlag(bool active) { changeGenderFlag = active; }
    void SetAssetsCount();
    int GetTotalAssetsCount(int categoryId) const;
    int Gender() const { return currentAvatar[CharacterCustomizationDefs::ID_AVATAR_CATEGORY_GENDER]; }

    // Layers
    void UpdateLayers();
    void InitNotCompatibleCategories();
    void SetNotCompatibleCategory(int assetsCategoryId);
    void HideCollidingAsset(std::span<const int> assetsCategories);
    void DisableUpdateLayers() { RestartRoutine(&CharacterCustomizationAvatar::DisableUpdateLayersCoroutine); }
    void SaveLayers();
    const std::vector<int>& GetLayers() const { return layersList; }
    static void printList(std::span<const int> list, std::string_view name);

    // Randomizer
    void Randomize();

    // Colours
    void InitAssetsColors();
    void SetAvatarColors(bool instant);
    void PressedAssetsColorArrow(bool instant, int menuCategorySelectedId, int menuCategoryAssetSelectedId, int change);
    void PressedAssetsColor(int colorId, int menuCategorySelectedId, int menuCategoryAssetSelectedId);
    void UpdateSelector();
    /// The variant chosen for each item of an assets id.
    std::vector<int> GetCurrentAvatarColors(int assetsCategoryId) const;
    /// The variant of each worn item, by assets id.
    AssetColors GetCurrentAvatarColors() const;
    const Rules::ColorRing& ColorRing() const { return colours.Ring(); }
    /// A newer fade of the object drops the older one together with what it would have done at its end.
    static void Fade(Object& object, float to, float seconds, bool deactivate);

private:
    void Awake() override;
    void OnEnable() override { loadedAvatarFlag = false; }
    void Update() override;

    Image& LayerImage(int menuCategoryId) const;
    int ColorOf(int menuCategoryId, int item) const;
    Routine ChangeCoroutine(int menuCategoryId, bool instant);
    Routine DisableUpdateLayersCoroutine();
    Routine SetLayerAlpha(int menuCategoryId, float alpha);
    Routine DisableRandomizeCoroutine();
    void SetGenderAfterRandomize();

    void PrepareAssetsColors();
    void ShowAssetsColors();
    void HideAssetsColors();
    void ShowAssetsColorsArrows();
    void HideAssetsColorsArrows();
    void SetMoveColors(int menuCategorySelectedId, bool instant);
    void MoveColors(bool instant, int change);
    Routine UpdateSelectorFlagCoroutine(float duration);

    Ref<Image> previousFace;
    Avatar currentAvatar{};
    /// By assets id, the variant chosen for each item.
    std::array<std::vector<int>, CharacterCustomizationDefs::TOTAL_ASSETS_CATEGORIES> colors;
    /// What each layer shows: item and variant.
    std::array<std::pair<int, int>, MENU> shown;
    std::array<RoutineHandle, MENU> changeRoutines;
    std::array<RoutineHandle, MENU> layerAlphaRoutines;

    bool loadedAvatarFlag = false;
    int lastCategory = -1;
    bool scrollToItemFlag = false;
    bool changeGenderFlag = false;
    std::vector<int> layersList;
    std::optional<MenuValues> currentSelectedItems;
    bool conditionsFromCSVReady = false;
    AvatarConditions::CategoryFlags notCompatibleCategory{};
    AvatarConditions::CategoryFlags collidingCategoryFlag{};
    bool updateLayersFlag = false;
    bool disabledUpdateLayers = false;
    bool disabledRandomize = false;

    bool disabledSelector = true;
    bool updateSelectorFlag = false;
};

} // namespace Quorvel::Casino::Legacy
