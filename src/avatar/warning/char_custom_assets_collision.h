#pragma once

#include "avatar/rules/avatar_setup.h"
#include "engine/scene/object.h"

namespace Quorvel::Casino {

class AvatarItemBrowser;
class AvatarView;
class CharacterCustomizationAvatarLayers;
class CharacterCustomizationController;
class CharacterCustomizationPresets;

/// One row's picture of a clashing item: a close-up for each category, of which one at most shows.
class CollidingAssetScript : public Component {
public:
    /// By assets id from the hairstyle on.
    std::array<Ref<AvatarView>, 6> contents;

    void SetHairstyle(int assetId, int assetColorId) { Set(0, assetId, assetColorId); }
    void SetBeard(int assetId, int assetColorId) { Set(1, assetId, assetColorId); }
    void SetEyewear(int assetId, int assetColorId) { Set(2, assetId, assetColorId); }
    void SetClothes(int assetId, int assetColorId) { Set(3, assetId, assetColorId); }
    void SetHat(int assetId, int assetColorId) { Set(4, assetId, assetColorId); }
    void SetAccessories(int assetId, int assetColorId) { Set(5, assetId, assetColorId); }
    /// The category's setter, by assets id.
    void Set(int content, int assetId, int assetColorId);
    /// What the row shows, by content: the item, or −1.
    int Shown(int content) const { return m_shown[content]; }

private:
    std::array<int, 6> m_shown{-1, -1, -1, -1, -1, -1};
};

/// Checks the carousel's centre against what is worn after every new order of the layers, and shows the clashing
/// items in a panel whose button takes them off.
class CharCustomAssetsCollision : public Component {
public:
    static constexpr int ROWS = 7;

    WIRED(AvatarItemBrowser, m_browser);
    WIRED(CharacterCustomizationController, m_controller);
    WIRED(CharacterCustomizationPresets, m_preset);
    WIRED(CharacterCustomizationAvatarLayers, m_avatar);
    WIRED(Object, m_warning);
    WIRED(Object, info);
    std::array<Ref<Object>, ROWS> items;
    WIRED(Object, bg);
    /// Stands to the right of the items, in their row.
    Ref<Object> removeButton;
    float bgMinWidth = 0;
    float bgItemWidth = 0;
    float DURATION_SHOW_WARNING = 0.1f;
    float DURATION_HIDE_WARNING = 0.1f;

    int count = 0;
    std::vector<int> collidingAssetsCategories;
    std::array<int, ROWS> oldCollisionAssetCategoryId{-1, -1, -1, -1, -1, -1, -1};
    std::array<int, ROWS> oldCollisionAssetId{-1, -1, -1, -1, -1, -1, -1};
    std::array<int, ROWS> oldCollisionAssetColorId{-1, -1, -1, -1, -1, -1, -1};
    bool showWarningFlag = false;

    void CheckAssetsCompatibility();
    bool IsWarning() const { return m_warning->IsActiveSelf(); }
    void PunchWarning();
    void PressedBtnRemove();
    void SetCount(int count);
    void SetAsset(int itemId, int assetCategoryId, int assetId, int assetColorId);

private:
    void Awake() override;

    void ShowWarning(bool punch);
    void HideWarning();
    void RemoveCollidingAssets();
    void ForgetRows();
    Routine CheckAssetsCompatibilityCoroutine();
    Routine ShowWarningCoroutine(bool punch);
    Routine HideWarningCoroutine();

    std::array<Ref<CollidingAssetScript>, ROWS> itemsScript;
    std::array<bool, 7> m_lastNotCompatible{};
};

} // namespace Quorvel::Casino
