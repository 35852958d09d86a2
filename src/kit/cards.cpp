/*
 * Builds the sprite names of faces and backs from card numbers and venue ids, and sizes a card
 * picture from its width alone.
 */
#include "kit/cards.h"

#include "core/defs/games_defs.h"

namespace Quorvel::Casino {

Sprite CardSprite(int card) {
    return "card/face_" + std::to_string(card);
}

Sprite SmallCardSprite(int card) {
    return "card/small_" + std::to_string(card);
}

// An id out of range is clamped to the nearest venue, so -1 gives the back of venue 0.
Sprite CardBackSprite(int casinoId) {
    return "card/back_" + std::to_string(std::clamp(casinoId, 0, GamesDefs::TOTAL_CASINOS - 1));
}

// The height follows the width: a width of 63 is half the native 126, which gives 63 by 88.
Image& AddCard(Object& parent, std::string name, Sprite sprite, Vec2 at, float width) {
    return AddPicture(parent, std::move(name), std::move(sprite), at, CARD_NATIVE_SIZE * (width / CARD_NATIVE_SIZE.x));
}

} // namespace Quorvel::Casino
