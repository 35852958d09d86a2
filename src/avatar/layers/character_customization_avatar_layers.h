#pragma once

#include "engine/scene/object.h"

#include <array>
#include <vector>

namespace Quorvel::Casino {

class AvatarItemBrowser;
class CharCustomAssetsCollision;
class CharacterCustomizationController;

/// Puts the avatar's seven images in the order that the conditions file gives for what is worn, the carousel right
/// below the open tab's image, and fades the worn items that clash with the carousel's centre.
class CharacterCustomizationAvatarLayers : public Component {
public:
    static constexpr int TABS = 7;

    WIRED(AvatarItemBrowser, m_browser);
    WIRED(CharacterCustomizationController, m_controller);
    WIRED(CharCustomAssetsCollision, m_assetsCollision);
    /// The images by tab, siblings of the carousel.
    std::array<Ref<Object>, TABS> m_selected;
    float DURATION_AVATAR_CHANGE = 0.1f;

    std::vector<int> layersList;
    bool updateLayersFlag = false;
    bool disabledUpdateLayers = false;
    std::array<bool, TABS> collidingCategoryFlag{};
    std::array<bool, TABS> notCompatibleCategory{};

    void SetUpdateLayersFlag() { updateLayersFlag = true; }
    void InitNotCompatibleCategories() { notCompatibleCategory.fill(false); }
    void SetNotCompatibleCategory(int tab);
    void HideCollidingAsset(const std::vector<int>& assetsCategories);
    const std::vector<int>& GetLayers() const { return layersList; }
    void DisableUpdateLayers();
    void SaveLayers();
    void printList(const std::vector<int>& list, const std::string& name) const;

private:
    void Start() override;
    void Update() override;

    void UpdateLayers();
    void SetLayers();
    void SetLayerAlpha(int tab, float alpha);
    Routine DisableUpdateLayersCoroutine();
};

} // namespace Quorvel::Casino
