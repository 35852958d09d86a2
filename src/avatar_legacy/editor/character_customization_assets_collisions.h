#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace Quorvel::Casino::Legacy {

/// The warning's rows: one small picture for each worn item that clashes.
class CharacterCustomizationAssetsCollisions : public Component {
public:
    /// Each carries an `AvatarView` as its last child.
    std::vector<Ref<Object>> items;
    WIRED(Object, info);
    WIRED(Object, bg);
    float bgMinWidth = 0;
    float bgItemWidth = 0;
    /// The rows shown stand side by side about the centre, this far apart.
    float itemStep = 0;

    void SetCount(int value);
    void SetAsset(int itemId, int assetCategoryId, int assetId, int assetColorId);
    void PunchWarning();
    int Count() const { return count; }

private:
    void SetBgWidth();

    int count = 0;
};

} // namespace Quorvel::Casino::Legacy
