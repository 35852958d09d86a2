/*
 * Shows or hides one close-up of a row: an id of 1 or more is drawn with its colour, anything
 * lower is hidden and recorded as −1.
 */
#include "avatar/warning/colliding_asset_script.h"

#include "core/avatar/avatar_view.h"

namespace Quorvel::Casino {

using namespace CharacterCustomizationDefs;

void CollidingAssetScript::Set(int content, int assetId, int assetColorId) {
    AvatarView& view = *contents[content];
    const int tab = content + ID_MENU_CATEGORY_HAIRSTYLE;
    m_shown[content] = assetId >= 1 ? assetId : -1;
    view.Owner().SetActive(assetId >= 1);
    if (assetId >= 1) view.ShowItem(tab, assetId, assetColorId);
}

} // namespace Quorvel::Casino
