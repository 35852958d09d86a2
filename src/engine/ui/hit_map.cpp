/*
 * Finds the object that stops the pointer at a point from areas stored beforehand, without walking
 * the trees again. Add stores an area with a slightly widened upright box around it. ObjectAt then
 * takes the first target that holds the point and whose masks, from the innermost outward, hold it
 * too.
 */
#include "engine/ui/hit_map.h"

#include <algorithm>
#include <cmath>

namespace Quorvel {

void HitMap::Add(std::vector<Area>& areas, Object& object, const Affine& toWorld, const Rect& rect, int mask) {
    Rect bounds = toWorld.Bounds(rect);
    // Wide enough for any rounding of the exact test below.
    const float margin = 1e-3f + 1e-5f * std::max({std::abs(bounds.min.x), std::abs(bounds.min.y),
                                                   std::abs(bounds.max.x), std::abs(bounds.max.y)});
    bounds.min -= Vec2{margin, margin};
    bounds.max += Vec2{margin, margin};
    areas.push_back({toWorld, rect, bounds, mask, &object});
}

bool HitMap::IsInside(const Area& area, Vec2 world) const {
    return area.bounds.Contains(world) && area.rect.min != area.rect.max &&
           area.rect.Contains(area.toWorld.InversePoint(world));
}

Object* HitMap::ObjectAt(Vec2 world) const {
    if (!m_screen.Contains(world)) return nullptr;
    // Whether the point is inside each mask, once asked: 0 unknown, 1 inside, 2 outside.
    std::vector<char> masks(m_masks.size(), 0);
    // A mask's verdict is kept for the rest of the query, as several targets can share it. A mask
    // of -1 ends the chain.
    const auto passesMasks = [&](int mask) {
        for (; mask >= 0; mask = m_masks[mask].mask) {
            if (masks[mask] == 0) masks[mask] = IsInside(m_masks[mask], world) ? 1 : 2;
            if (masks[mask] == 2) return false;
        }
        return true;
    };
    for (const Area& target : m_targets)
        if (IsInside(target, world) && passesMasks(target.mask)) return target.object;
    return nullptr;
}

} // namespace Quorvel
