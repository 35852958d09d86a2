#pragma once

#include "core/avatar/avatar_look.h"
#include "engine/ui/image.h"

namespace Quorvel::Casino {

/// An avatar as seven stacked pictures that fill a square: head and shoulders, cut off by the bottom edge. The
/// pointer goes through it. Dark hair needs a backdrop lighter than night violet.
class AvatarView : public Component {
public:
    /// It starts empty, with its layers in the basic order.
    static AvatarView& AddTo(Object& parent, std::string name, Vec2 at, float side);

    void Show(const AvatarLook& look);
    /// Changes one layer, by menu id. An item that is not drawn empties it.
    void SetPart(int category, int item, int variant = -1);
    /// A thumbnail: one item, close up on a plain dummy, clipped to the square.
    void ShowItem(int category, int item, int variant = -1);

    /// Menu ids from back to front. Other numbers are ignored, so an unset order gives the basic one.
    void SetLayers(std::span<const int> order);
    /// The layers are siblings. Their group alpha is the caller's, and other objects may be put between them.
    Object& Layer(int category) const { return m_layers[category]->Owner(); }
    /// An object framed like the layers and drawn behind them all, seen only inside the clothes' outline: for a
    /// stand-in body that fills what the clothes leave open and never shows around them. Hidden without clothes.
    Object& AddUnderClothes(std::string name);

private:
    std::array<Ref<Image>, AvatarCatalogue::CATEGORIES> m_layers;
    Ref<Object> m_stack;
    Ref<Image> m_clothesOutline;
};

} // namespace Quorvel::Casino
