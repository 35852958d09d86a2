#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace Quorvel::Casino {

/// The pictures of the pass's rewards, by reward id on each track. Avatar items have none: an avatar view draws them.
class RoyalPassSprites : public Component {
public:
    std::vector<Sprite> m_imageFreePass;
    std::vector<Sprite> m_imagePremiumPass;

    /// Fills both lists from the tables.
    RoyalPassSprites();
    /// None for an id outside the list.
    Sprite Get(bool premium, int id) const;
};

/// The emoji's pictures by set and index, as the poker table shows them.
class EmojiSprites : public Component {
public:
    static Sprite Get(int set, int id);
};

} // namespace Quorvel::Casino
