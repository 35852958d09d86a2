#pragma once

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_map.h"

namespace Quorvel {

class Painter;

/// Puts the canvases in order, and walks their trees to draw them or to find what lies under the pointer.
class DrawList {
public:
    void Add(Canvas& canvas) { m_canvases.push_back(canvas); }
    /// Fits every canvas that covers the screen to its size again.
    void CoverScreen();

    /// Adds to `shown`, if given, the scene of each canvas that was drawn and not wholly transparent.
    void Draw(Painter& painter, std::vector<const Scene*>* shown = nullptr);
    /// The topmost object that stops the pointer at that point.
    Object* ObjectAt(Vec2 world);
    /// The same for many points, while nothing changes.
    HitMap MapHits();
    /// The part of an object's rectangle that is on the screen and inside its masks, unless it is not drawn at all.
    static Rect ShownRect(const Object& object);

private:
    /// The canvases that sort by their own order and are showing, the lowest first.
    std::vector<Object*> Layers();
    static bool IsLayer(const Object& object);
    static bool IsSwitchedOn(const Object& object);
    static const Mask* MaskOf(const Object& object);
    static void DrawTree(const Object& object, Painter& painter, const Affine& parent, float alpha, float artScale);
    static Object* HitTree(Object& object, const Affine& parent, Vec2 world);
    static void MapTree(Object& object, const Affine& parent, int mask, HitMap& map);

    std::vector<Ref<Canvas>> m_canvases;
};

} // namespace Quorvel
