#pragma once

#include "avatar/rules/avatar_setup.h"
#include "core/avatar/avatar_item.h"
#include "engine/base/signal.h"
#include "lobby/lobby_screen_controller.h"

namespace Quorvel {
class Image;
class Label;
} // namespace Quorvel

namespace Quorvel::Casino {

class AvatarItemBrowser;
class CharCustomAssetsCollision;
class CharacterCustomizationAvatarLayers;
class CharacterCustomizationItemNavigation;
class CharacterCustomizationPresets;
struct AvatarItemCategory;

/// The avatar editor: seven tabs of items, the avatar they dress, the presets and the randomize button.
class CharacterCustomizationController : public LobbyScreenController {
public:
    /// The tabs, left to right; the same numbers as the menu ids.
    enum class Category { Face, Hairstyle, Beard, Eyewear, Clothes, Hats, Accessories };
    using OnCategoryChange = Signal<Category, Category>;
    static constexpr int TABS = 7;
    static constexpr float k_tabStep = 372.5f;

    /// In tab order.
    std::vector<AvatarItemCategory> m_categories;
    WIRED(AvatarItemBrowser, m_browser);
    /// Swipes count inside it; it carries the item navigation.
    WIRED(Object, m_contentRect);
    WIRED(CharCustomAssetsCollision, m_assetsCollision);
    /// Each has the icon, the label and the new-item badge as its first three children.
    std::array<Ref<Button>, TABS> m_tabButtons;
    /// The highlight behind the selected tab.
    WIRED(Object, m_tabButton);
    float m_tabSwitchSpeed = 0.25f;
    WIRED(Button, m_buttonRandomize);
    /// The avatar's images, by tab.
    std::array<Ref<Image>, TABS> m_selected;
    WIRED(CharacterCustomizationPresets, m_presets);
    WIRED(Object, m_shadows);
    WIRED(CharacterCustomizationAvatarLayers, m_avatarLayers);
    std::array<Ref<Object>, 3> m_masks;
    Ref<Label> m_total;
    Ref<Label> m_diamonds;

    Category m_currentTab = Category::Face;
    bool switchTabDisabled = false;
    OnCategoryChange OnCategoryChanged;

    Object& ContentRect() const { return *m_contentRect; }
    Category CurrentTab() const { return m_currentTab; }
    int Tab() const { return int(m_currentTab); }
    /// The carousel's place among its siblings for the open tab.
    int CurrentBrowserSiblingIndex() const;
    /// A carousel move or a tab switch runs: the other controls wait for it.
    bool IsBusy() const;

    void OnTabButtonClicked(Category tab);
    Button* GetTabButton(Category tab) const;
    const std::vector<AvatarItem>& GetItems(Category tab) const;
    Image* GetSelectedImage() const;
    int GetAvatarSetupIndex(Category tab) const;
    std::array<int, 2>* GetAvatarCategorySetup(Category tab) const;
    void SetAvatarSetupIndex(Category tab, int index, int variantIndex);
    void SetAvatarSetupIndex(int index, int variantIndex) { SetAvatarSetupIndex(m_currentTab, index, variantIndex); }
    void UpdateAvatar();
    void SetAvatar(bool initial);
    void ScrollToAsset(int assetId, int totalAssets);
    void RetransformTab(int id);
    void ResetAssetsMask();
    /// Redraws the lobby's portrait.
    void AvatarSetup();

    void OnButtonRandomizeClicked();
    void InitPreset();
    void SetPreset(int id, bool initial);
    void SavePreset();
    void SetMadeChangeInPreset();

protected:
    void OnScreenLoaded() override;
    void OnScreenClosed() override;
    void OnScreenReloaded() override;

private:
    void OnEnable() override;
    void Start() override;

    void WriteCounters(Label& total, Label& diamonds) const;
    void PressedTab(Category tab);
    /// Remembers the variant of an item for when the carousel comes to it.
    void RememberVariant(int tab, int item, int variant);
    Routine SwitchTab(Category tab);
    Routine SetAvatarWithDelay(int tempAssetId, int totalAssets);
    Routine RetransformTabCoroutine(int id);
    Routine ResetAssetsMaskCoroutine();
};

/// The items of one tab, item 0 first.
struct AvatarItemCategory {
    CharacterCustomizationController::Category m_category;
    std::vector<AvatarItem> m_items;

    /// From the catalogue.
    static AvatarItemCategory Of(CharacterCustomizationController::Category category);
};

} // namespace Quorvel::Casino
