/*
 * Turns a request flag into a new stacking order: Update picks the flag up, asks the conditions
 * for the order that suits what is worn, moves the images and the carousel among their siblings
 * and then starts the clash check. Visibility is kept in the alpha: 0 for the open tab's image,
 * 0.01 for a clashing item, 1 for the rest. The clashing tabs are remembered, so a tab switch can
 * set the same alphas again at once.
 */
#include "avatar/layers/character_customization_avatar_layers.h"

#include "avatar/carousel/avatar_item_browser.h"
#include "avatar/warning/char_custom_assets_collision.h"
#include "core/avatar/read_csv.h"
#include "core/services/the.h"
#include "engine/base/console.h"
#include "engine/tween/tween.h"

namespace Quorvel::Casino {

using namespace CharacterCustomizationDefs;

void CharacterCustomizationAvatarLayers::Start() {
    collidingCategoryFlag.fill(false);
    InitNotCompatibleCategories();
    updateLayersFlag = true;
}

void CharacterCustomizationAvatarLayers::Update() {
    UpdateLayers();
}

void CharacterCustomizationAvatarLayers::UpdateLayers() {
    // The conditions file was read with the services, before any avatar was shown.
    if (disabledUpdateLayers || !updateLayersFlag) return;
    // Cleared before the work, so a request raised while SetLayers runs is kept for the next
    // frame.
    updateLayersFlag = false;
    SetLayers();
}

void CharacterCustomizationAvatarLayers::SetNotCompatibleCategory(int tab) {
    if (tab >= 0 && tab < TABS) notCompatibleCategory[tab] = true;
}

void CharacterCustomizationAvatarLayers::SetLayers() {
    const AvatarConditions::LayerOrder order =
        ReadCSV::Conditions().GetLayers(AvatarLook::FromRecord(The::Data()), notCompatibleCategory);
    layersList.assign(order.begin(), order.end());
    // Each image goes to the end in turn, so the listed ones finish in list order with the
    // carousel before them.
    for (const int tab : layersList) m_selected[tab]->SetAsLastSibling();

    const int tab = m_controller->Tab();
    Object& carousel = m_browser->Owner();
    const int s = tab >= 0 && tab < TABS ? m_selected[tab]->SiblingIndex() : TABS;
    // Taking the carousel out from before the image shifts the image down by one. With the
    // carousel at 0 and the image at 4 the target is 3, and the image is at 4 again afterwards.
    const int below = carousel.SiblingIndex() < s ? s - 1 : s;
    if (carousel.SiblingIndex() != below) carousel.SetSiblingIndex(below);

    if (tab >= 0 && tab < TABS && m_selected[tab]->Alpha() != 0) {
        m_selected[tab]->SetAlpha(0);
        for (int other = 0; other < TABS; ++other)
            if (other != tab) m_selected[other]->SetAlpha(collidingCategoryFlag[other] ? 0.01f : 1);
    }
    m_assetsCollision->CheckAssetsCompatibility();
}

void CharacterCustomizationAvatarLayers::HideCollidingAsset(const std::vector<int>& assetsCategories) {
    collidingCategoryFlag.fill(false);
    for (const int assets : assetsCategories) {
        if (assets < 0 || assets >= TOTAL_ASSETS_CATEGORIES) continue;
        const int tab = AvatarCatalogue::MenuCategory(assets);
        // An alpha of 0 belongs to the open tab's image, which must stay hidden; its flag is still
        // set for the next tab switch.
        if (m_selected[tab]->Alpha() != 0) SetLayerAlpha(tab, 0.01f);
        collidingCategoryFlag[tab] = true;
    }
    for (int tab = 0; tab < TABS; ++tab)
        if (tab != m_controller->Tab() && !collidingCategoryFlag[tab]) SetLayerAlpha(tab, 1);
}

void CharacterCustomizationAvatarLayers::SetLayerAlpha(int tab, float alpha) {
    if (tab < 0 || tab >= TABS) return;
    Object& layer = *m_selected[tab];
    if (layer.Alpha() != alpha) TweenAlpha(layer, alpha, DURATION_AVATAR_CHANGE);
}

void CharacterCustomizationAvatarLayers::DisableUpdateLayers() {
    StartRoutine(&CharacterCustomizationAvatarLayers::DisableUpdateLayersCoroutine);
}

Routine CharacterCustomizationAvatarLayers::DisableUpdateLayersCoroutine() {
    // A request made during the hold is not lost: updateLayersFlag stays set and is served once
    // the hold ends.
    disabledUpdateLayers = true;
    co_await EndOfFrame();
    disabledUpdateLayers = false;
}

void CharacterCustomizationAvatarLayers::SaveLayers() {
    auto& saved = The::PlayerManager().DataAvatar.avatarLayers;
    for (std::size_t position = 0; position < std::min(saved.size(), layersList.size()); ++position)
        saved[position] = layersList[position];
    The::SaveData();
}

void CharacterCustomizationAvatarLayers::printList(const std::vector<int>& list, const std::string& name) const {
    constexpr std::array NAMES{"FACE", "HAIRSTYLE", "BEARD", "EYEWEAR", "CLOTHES", "HATS", "ACCESSORIES"};
    Console::Line("{}> list.Count: {}", name, list.size());
    for (std::size_t position = 0; position < list.size(); ++position)
        if (list[position] >= 0 && list[position] < TABS) Console::Line("{}> {}", position, NAMES[list[position]]);
}

} // namespace Quorvel::Casino
