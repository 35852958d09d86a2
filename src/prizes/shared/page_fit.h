#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

#include <vector>

namespace Quorvel::Casino::Prizes {

/// Scales and places the object so that `bounds`, in its own units, stand whole and centred in its parent at every
/// shape of the screen, never larger than `maxScale`. It lays them out with the screen's shape, so that what is placed
/// after it at a change (a flight from the dialog over the item in play) finds them already in their new places.
class PageFit : public Component {
public:
    Rect bounds{{-1, -1}, {1, 1}};
    float maxScale = 1;
    /// The share of the parent's width and height that the bounds may take.
    float margin = 0.96f;
    /// Objects elsewhere that keep to a point of the content, such as a dialog laid out over the item in play: each
    /// moves from `home` as far as that point moved from where it stood unfitted.
    struct Follower {
        Ref<Object> object;
        Vec2 point;
        Vec2 home;
    };
    std::vector<Follower> followers;

    float FittedScale() const { return m_scale; }

private:
    void Awake() override;
    void Fit();

    float m_scale = 1;
};

/// Shows its object only while the item that holds it stands in front at full size: a legend, a note or a countdown
/// is read on the item in play, and the smaller item at the back keeps to its name, its jackpot and its buttons.
class ShownInFront : public Component {
public:
    float frontScale = 1;
    float backScale = 0.75f;
    /// The item whose size it follows; the object's parent when unset.
    Ref<Object> item;

private:
    void LateUpdate() override;
};

} // namespace Quorvel::Casino::Prizes
