/*
 * Shows a centred row of avatar pictures on a background that widens with their number, and gives
 * the warning a short punch.
 */
#include "avatar_legacy/editor/character_customization_assets_collisions.h"

#include "core/avatar/avatar_conditions.h"
#include "core/avatar/avatar_look.h"
#include "core/avatar/avatar_view.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace Quorvel::Casino::Legacy {

using namespace CharacterCustomizationDefs;

void CharacterCustomizationAssetsCollisions::SetCount(int value) {
    count = value;
    for (int row = 0; row < std::ssize(items); ++row) {
        // Centres the shown rows on 0: with three rows and a step of 10 they stand at -10, 0 and
        // 10.
        items[row]->SetActive(row < count);
        items[row]->SetAnchoredX(itemStep * (float(row) - float(count - 1) / 2));
    }
    SetBgWidth();
}

void CharacterCustomizationAssetsCollisions::SetBgWidth() {
    bg->SetWidth(bgMinWidth + float(count) * bgItemWidth);
}

void CharacterCustomizationAssetsCollisions::SetAsset(int itemId, int assetCategoryId, int assetId, int assetColorId) {
    if (itemId < 0 || itemId >= std::ssize(items)) return;
    AvatarView& view = items[itemId]->Child(items[itemId]->ChildCount() - 1).Get<AvatarView>();
    // Categories up to and including the female face leave the picture as it is.
    if (assetCategoryId <= ID_ASSETS_CATEGORY_FACE_FEMALE) return;
    view.ShowItem(AvatarCatalogue::MenuCategory(assetCategoryId), assetId, assetColorId);
}

void CharacterCustomizationAssetsCollisions::PunchWarning() {
    // A scale other than 1 means a punch is still running, so another is not stacked on it.
    if (info->Scale().x == 1) TweenPunchScale(*info, {0.1f, 0.1f}, 0.25f, 10, 1);
}

} // namespace Quorvel::Casino::Legacy
