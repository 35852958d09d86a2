#pragma once

#include "engine/render/sprite.h"

namespace Quorvel::Casino {

/// The icon of an emoji of `EmojiDefs`, or none for a pair that names no emoji.
Sprite EmojiSprite(int set, int id);

} // namespace Quorvel::Casino
