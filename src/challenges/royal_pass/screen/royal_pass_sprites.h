#pragma once

#include "engine/base/math.h"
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

/// How a reward's picture sits in its frame, from its kind's scale and offset. Our pictures are fitted to one frame
/// before they are scaled, so the scale counts from the premium chips' and never makes an emoji small, and the offset
/// counts from the frame's centre; `unit` shrinks the offset for a frame smaller than a step's.
struct RewardPictureFit {
    float scale;
    Vec2 offset;
};
RewardPictureFit FitRewardPicture(float scale, Vec2 offset, float unit = 1);

} // namespace Quorvel::Casino
