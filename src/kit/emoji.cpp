#include "kit/emoji.h"

#include "core/defs/emoji_defs.h"

#include <fmt/core.h>

namespace Quorvel::Casino {

Sprite EmojiSprite(int set, int id) {
    if (!EmojiDefs::Exists(set, id)) return {};
    return Sprite(fmt::format("emoji/{}_{}", set, id));
}

} // namespace Quorvel::Casino
