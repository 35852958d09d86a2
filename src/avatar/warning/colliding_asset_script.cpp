#include "avatar/warning/colliding_asset_script.h"

#include "avatar/carousel/avatar_item_browser.h"
#include "avatar/layers/character_customization_avatar_layers.h"
#include "avatar/presets/character_customization_presets.h"
#include "core/audio/sound.h"
#include "core/avatar/avatar_view.h"
#include "core/avatar/read_csv.h"
#include "core/services/the.h"
#include "engine/tween/tween.h"

namespace Quorvel::Casino {

void CollidingAssetScript::Set(int content, int assetId, int assetColorId) {
    AvatarView& view = *contents[content];
    const int tab = content + ID_MENU_CATEGORY_HAIRSTYLE;
    m_shown[content] = assetId >= 1 ? assetId : -1;
    view.Owner().SetActive(assetId >= 1);
    if (assetId >= 1) view.ShowItem(tab, assetId, assetColorId);
}

} // namespace Quorvel::Casino
