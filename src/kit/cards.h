#pragma once

#include "kit/elements.h"

// The playing cards, by their number: `value + suit * 13`, with the values and suits of `PokerDefs`.
namespace Quorvel::Casino {

/// The pictures fill this rectangle and have no shadow. They stay sharp up to half as large again.
inline constexpr Vec2 CARD_NATIVE_SIZE{126, 176};

/// Its index takes the left 54 units, so that much must show in a fan.
Sprite CardSprite(int card);
/// Index and suit alone, for a card under 80 units wide.
Sprite SmallCardSprite(int card);
/// Each venue has its own.
Sprite CardBackSprite(int casinoId);

/// A decoration with a card's proportions.
Image& AddCard(Object& parent, std::string name, Sprite sprite, Vec2 at = {0, 0}, float width = CARD_NATIVE_SIZE.x);

} // namespace Quorvel::Casino
