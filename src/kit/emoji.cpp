/*
 * Turns an emoji's set and id into sprite names, giving an empty sprite for what does not exist.
 */
#include "kit/emoji.h"

#include "core/defs/emoji_defs.h"

#include <fmt/core.h>

#include <string>

namespace Quorvel::Casino {

Sprite EmojiSprite(int set, int id) {
    if (!EmojiDefs::Exists(set, id)) return {};
    return Sprite(fmt::format("emoji/{}_{}", set, id));
}

Sprite EmojiPart(int set, int id, std::string_view part) {
    if (!EmojiDefs::Exists(set, id)) return {};
    const std::string name = fmt::format("emoji/{}_{}_{}", set, id, part);
    // A valid emoji may still lack this part, so the full name is tested before a sprite is made
    // of it.
    return Sprite::Exists(name) ? Sprite(name) : Sprite();
}

} // namespace Quorvel::Casino
