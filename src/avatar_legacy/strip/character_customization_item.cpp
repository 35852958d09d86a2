/*
 * Keeps one strip cell in step with its item: plate look, picture tint, plate opacity and presses.
 * The look follows from the assets category alone and is chosen at start, so the category must be
 * set before then. Visibility and opacity are compared with the present state before they are
 * written, so repeated calls with the same value cost no further change. A press is handed to the
 * avatar by item id, without touching the cell.
 */
#include "avatar_legacy/strip/character_customization_item.h"

#include "avatar_legacy/avatar/character_customization_avatar.h"
#include "avatar_legacy/rules/legacy_rules.h"
#include "core/avatar/avatar_look.h"
#include "engine/base/console.h"
#include "engine/scene/object.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"

namespace Quorvel::Casino::Legacy {

using namespace CharacterCustomizationDefs;

void CharacterCustomizationItem::Start() {
    if (!contentBottomPlate) return;
    // The `<=` takes each id up to the female face as a face, so new categories must not be
    // numbered below it.
    const bool wide = assetCategory <= ID_ASSETS_CATEGORY_FACE_FEMALE || assetCategory == ID_ASSETS_CATEGORY_CLOTHES;
    if (contentBottomPlateAsset[1]->IsActiveSelf() != wide) contentBottomPlateAsset[1]->SetActive(wide);
    if (contentBottomPlateAsset[0]->IsActiveSelf() == wide) contentBottomPlateAsset[0]->SetActive(!wide);
}

// Faces, ids below 1 and cells without a picture keep their colour. Otherwise the valid range is 0
// up to the variant count: with three variants, 2 is tinted, while 3 or -1 turns the picture fully
// transparent.
void CharacterCustomizationItem::SetColor(int colorId) {
    const bool face = assetCategory <= ID_ASSETS_CATEGORY_FACE_FEMALE;
    if (id < 1 || face || !picture) return;
    const int menu = AvatarCatalogue::MenuCategory(assetCategory);
    // A variant that the item lacks shows none of them.
    const bool known = colorId >= 0 && colorId < Rules::VariantCountOf(assetCategory, id);
    picture->SetColor(known ? AvatarCatalogue::VariantColor(menu, id, colorId) : WHITE.WithAlpha(0));
}

void CharacterCustomizationItem::SetAlpha(float alpha) {
    if (contentBottomPlate && contentBottomPlate->Alpha() != alpha) contentBottomPlate->SetAlpha(alpha);
}

void CharacterCustomizationItem::SetCanvasGroupArrayAlpha(const std::vector<Ref<Object>>& groups, float alpha) {
    for (const Ref<Object>& group : groups)
        if (group && group->Alpha() != alpha) group->SetAlpha(alpha);
}

void CharacterCustomizationItem::SetCanvasGroupArrayAlpha(const std::vector<std::vector<Ref<Object>>>& lists,
                                                          float alpha) {
    for (const std::vector<Ref<Object>>& groups : lists) SetCanvasGroupArrayAlpha(groups, alpha);
}

void CharacterCustomizationItem::PressedItem() {
    avatarScript->SelectPressedAssetItem(id);
}

} // namespace Quorvel::Casino::Legacy
