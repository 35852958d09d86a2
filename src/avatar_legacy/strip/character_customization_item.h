#pragma once

#include "engine/scene/component.h"

#include <array>
#include <vector>

namespace Quorvel {
class Image;
}

namespace Quorvel::Casino::Legacy {

class CharacterCustomizationAvatar;

/// One cell of the strip: one item of one category, in its colour variant. The upper cell is the item, drawn among
/// the avatar's layers; the bottom one is its plate, which fades out at the centre, where the avatar is.
class CharacterCustomizationItem : public Component {
public:
    int id = 0;
    /// An assets id.
    int assetCategory = 0;
    WIRED(CharacterCustomizationAvatar, avatarScript);
    /// The item's picture; none on a plate.
    Ref<Image> picture;
    /// The plate of a bottom cell, with its two looks: [0] for what is worn on the head, [1] for faces and clothes.
    Ref<Object> contentBottomPlate;
    std::array<Ref<Object>, 2> contentBottomPlateAsset;

    CharacterCustomizationItem() { Receive("PressedItem", &CharacterCustomizationItem::PressedItem); }

    void SetId(int value) { id = value; }
    int GetId() const { return id; }
    void SetColor(int colorId);
    void SetAlpha(float alpha);
    void PressedItem();

    /// Fades a list of cells, or a list of such lists, to one alpha; only those that differ are written.
    static void SetCanvasGroupArrayAlpha(const std::vector<Ref<Object>>& groups, float alpha);
    static void SetCanvasGroupArrayAlpha(const std::vector<std::vector<Ref<Object>>>& lists, float alpha);

private:
    void Start() override;
};

} // namespace Quorvel::Casino::Legacy
