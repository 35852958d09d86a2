#pragma once

#include "avatar/rules/avatar_setup.h"
#include "engine/scene/object.h"

namespace Quorvel::Casino {

class AvatarView;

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

} // namespace Quorvel::Casino
