#pragma once

#include "engine/scene/object.h"

namespace Quorvel {

/// The way a slider, a scrollbar or a scroll view runs. As an index into a vector: 0 along x, 1 along y.
enum class Axis { Horizontal, Vertical };

/// How far along the track a world point lies: 0 at its start, 1 at its end.
inline float ShareAlong(const Object& track, int axis, Vec2 world) {
    const Rect rect = track.LocalRect();
    return rect.Size()[axis] > 0 ? (track.ToLocal(world) - rect.min)[axis] / rect.Size()[axis] : 0;
}

/// Sets an object's anchors along one axis and keeps them along the other.
inline void AnchorAlong(Object& object, int axis, float from, float to) {
    Vec2 min = object.AnchorMin();
    Vec2 max = object.AnchorMax();
    min[axis] = from;
    max[axis] = to;
    object.SetAnchors(min, max);
}

} // namespace Quorvel
