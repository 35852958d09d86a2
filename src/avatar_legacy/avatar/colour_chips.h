#pragma once

#include "avatar_legacy/rules/legacy_rules.h"
#include "engine/scene/object.h"

#include <array>
#include <vector>

namespace Quorvel {
class Image;
}

namespace Quorvel::Casino::Legacy {

/// The row of colour chips under the avatar, with its ring of five or more chips seen through a window of four, its
/// two arrows and the selector frame. It only shows what the avatar decides: which chips, how far the ring has
/// turned and which chip is chosen.
class ColourChips {
public:
    static constexpr int CHIPS = 5;

    WIRED(Object, assetsColors);
    std::array<Ref<Object>, CHIPS> assetsColorsItems;
    std::array<Ref<Image>, CHIPS> imageAssetsColors;
    /// The chips' x for 1, 2, 3, 4 and five or more variants; of the last, 0 to 3 are the window, 4 lies past its
    /// right end and 5 past its left one.
    std::vector<std::vector<float>> assetsColorsPosX;
    WIRED(Object, assetsColorsArrows);
    WIRED(Object, assetsColorsArrowsLeft);
    WIRED(Object, assetsColorsArrowsRight);
    WIRED(Object, assetsColorsSelector);
    std::array<Ref<Object>, 2> assetsColorsSelectorHighlighted;

    /// Everything hidden and the ring empty.
    void Init();
    /// The chips of an item's `variants` in the item's colours, the ring turned fully back.
    void Prepare(int menuCategoryId, int item, int variants);
    /// None of the chips.
    void Clear();
    void Show(float seconds);
    void Hide(float seconds);
    void ShowArrows(float seconds);
    void HideArrows(float seconds);
    bool IsShown() const { return assetsColors->IsActiveSelf(); }
    /// One step of the ring (+1 forward, −1 back), the chips sliding over `seconds`; nothing past a limit or with
    /// fewer than five chips. The arrows follow.
    void Turn(int change, float seconds);
    void SetArrows();
    /// The selector on the chip of `variant`, when the item has a row of chips.
    void Select(int variant, int variants);
    /// The selector's two other looks, for the palest variants.
    void SetHighlights(bool first, bool second);

    const Rules::ColorRing& Ring() const { return colorRing; }

private:
    float ChipX(int slot) const;

    Rules::ColorRing colorRing;
};

} // namespace Quorvel::Casino::Legacy
