#pragma once

#include "avatar/rules/avatar_setup.h"
#include "avatar/warning/colliding_asset_script.h"
#include "engine/scene/object.h"

namespace Quorvel::Casino {

class AvatarItemBrowser;
class AvatarView;
class CharacterCustomizationAvatarLayers;
class CharacterCustomizationController;
class CharacterCustomizationPresets;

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
