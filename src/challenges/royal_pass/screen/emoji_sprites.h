#pragma once

#include "engine/base/math.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace Quorvel::Casino {

/// The emoji's pictures by set and index, as the poker table shows them.
class EmojiSprites : public Component {
public:
    static Sprite Get(int set, int id);
};

} // namespace Quorvel::Casino
