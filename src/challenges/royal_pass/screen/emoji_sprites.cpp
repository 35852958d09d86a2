/*
 * Forwards a set and an index to the kit's emoji lookup and keeps nothing itself.
 */
#include "challenges/royal_pass/screen/emoji_sprites.h"

#include "challenges/royal_pass/rules/royal_pass_defs.h"
#include "kit/emoji.h"

#include <algorithm>
#include <array>
#include <string>

namespace Quorvel::Casino {

Sprite EmojiSprites::Get(int set, int id) {
    return EmojiSprite(set, id);
}

} // namespace Quorvel::Casino
