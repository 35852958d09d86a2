#pragma once

#include "engine/base/math.h"

#include <vector>

namespace Quorvel {

class Object;

/// What stops the pointer, gathered in one walk of the trees, for the many points that a search of the screen tries
/// between two frames. Each point gives what `Input::ObjectAt` would: the map is only good while nothing moves.
class HitMap {
public:
    Object* ObjectAt(Vec2 world) const;

private:
    friend class DrawList;
    struct Area {
        Affine toWorld;
        Rect rect;
        Rect bounds;   // Around the area on the screen, a little wider, to pass over most areas cheaply.
        int mask = -1; // The innermost mask around it, if any, in `m_masks`.
        Object* object = nullptr;
    };

    void Add(std::vector<Area>& areas, Object& object, const Affine& toWorld, const Rect& rect, int mask);
    bool IsInside(const Area& area, Vec2 world) const;

    Rect m_screen;
    std::vector<Area> m_masks;
    std::vector<Area> m_targets; // In the order in which the pointer would find them.
};

} // namespace Quorvel
