#pragma once

#include "kit/elements.h"

// The gaming chips, seen from above, by their id in `Chips::CHIP_VALUE`.
namespace Quorvel::Casino {

Sprite ChipSprite(int id, bool grey = false);
/// A name for its object: "Chip25", "Chip50K", "ChipAllIn".
std::string ChipName(int id);

/// A decoration, `side` wide with its shadow. The all-in chip gets its words as a label.
Image& AddChip(Object& parent, std::string name, int id, float side, Vec2 at = {0, 0});
/// Greys a chip that the player cannot afford, or brings its colour back.
void SetChipAffordable(Image& chip, int id, bool affordable);

} // namespace Quorvel::Casino
