#pragma once

#include "engine/render/sprite.h"

#include <string_view>

namespace Quorvel::Casino {

/// The icon of an emoji of `EmojiDefs`, or none for a pair that names no emoji.
Sprite EmojiSprite(int set, int id);

/// One moving part of an emoji over the seat: "face" (with its mouth), "eyes", "prop" or "hand". None where the emoji
/// has no such part, or for a pair that names no emoji.
Sprite EmojiPart(int set, int id, std::string_view part);

} // namespace Quorvel::Casino
