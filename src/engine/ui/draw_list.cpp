/*
 * Draws the interface trees and finds what lies under a point. Canvases with a sorting order of
 * their own are layers: both walks start from the sorted list of layers and skip a layer met
 * further down, so it is handled once, in its own turn. Drawing goes from the lowest layer up,
 * parents before children, and hit testing goes exactly the other way, so that what was drawn last
 * is hit first. Since a walk enters a layer directly, whatever it takes from the objects above,
 * such as alpha and input blocking, is worked out separately.
 */
#include "engine/ui/draw_list.h"

#include "engine/render/painter.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"

namespace Quorvel {
namespace {

constexpr float INVISIBLE = 1.f / 255;

// Rectangles that are apart give the default one: x spans 0 to 4 and 6 to 9 yield min 6 and max 4,
// which fails the test. Ones that just touch give a rectangle without area.
Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)};
    const Vec2 max{std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)};
    return min.x <= max.x && min.y <= max.y ? Rect{min, max} : Rect{};
}

// Leaves out the object's own alpha, which `DrawTree` and the other callers multiply in
// themselves.
float AlphaAbove(const Object& object) {
    float alpha = 1;
    for (const Object* above = object.Parent(); above; above = above->Parent()) alpha *= above->Alpha();
    return alpha;
}

// The object's own switch is not looked at here, as `HitTree` and `MapTree` test it on entry.
bool ParentsLetInputIn(const Object& object) {
    const Object* parent = object.Parent();
    return !parent || (parent->BlocksInput() && ParentsLetInputIn(*parent));
}

} // namespace

// Holds for a disabled canvas too. The parent's walk then skips it and `Layers` leaves it out, so
// it is not drawn at all.
bool DrawList::IsLayer(const Object& object) {
    return object.m_canvas && object.m_canvas->OverridesSorting();
}

bool DrawList::IsSwitchedOn(const Object& object) {
    if (!object.IsActiveInHierarchy() || object.GetScene().IsHidden()) return false;
    for (const Object* above = &object; above; above = above->Parent())
        if (above->m_canvas && !above->m_canvas->IsEnabled()) return false;
    return true;
}

const Mask* DrawList::MaskOf(const Object& object) {
    return object.m_mask && object.m_mask->IsEnabled() ? object.m_mask : nullptr;
}

void DrawList::CoverScreen() {
    // Drops handles whose canvas is gone, so that the loop can follow the rest.
    std::erase_if(m_canvases, [](const auto& canvas) { return !canvas; });
    for (const auto& canvas : m_canvases)
        if (canvas->m_referenceWidth) canvas->CoverScreen(*canvas->m_referenceWidth);
}

std::vector<Object*> DrawList::Layers() {
    std::erase_if(m_canvases, [](const auto& canvas) { return !canvas; });
    std::vector<Object*> layers;
    for (const auto& canvas : m_canvases)
        if (canvas->OverridesSorting() && IsSwitchedOn(canvas->Owner())) layers.push_back(&canvas->Owner());
    // Lowest order first. The sort is stable, so layers of equal order keep their order in
    // `m_canvases`.
    std::ranges::stable_sort(layers, {}, [](const Object* layer) { return layer->m_canvas->SortingOrder(); });
    return layers;
}

void DrawList::Draw(Painter& painter, std::vector<const Scene*>* shown) {
    for (const Object* layer : Layers()) {
        // A layer escapes the masks above it but still fades with its ancestors: parents of alpha
        // 0.5 and 0.5 hand it 0.25.
        const float alpha = AlphaAbove(*layer);
        DrawTree(*layer, painter, layer->m_parent->WorldTransform(), alpha, layer->ArtScale());
        // A scene is added once for each of its visible layers, so it can appear more than once.
        if (shown && alpha * layer->Alpha() >= INVISIBLE) shown->push_back(&layer->GetScene());
    }
}

void DrawList::DrawTree(const Object& object, Painter& painter, const Affine& parent, float alpha, float artScale) {
    // 1. A branch that is see-through, on a switched-off canvas or flattened to nothing draws nothing at all.
    alpha *= object.m_alpha;
    if (alpha < INVISIBLE || (object.m_canvas && !object.m_canvas->IsEnabled())) return;
    const DrawContext context{painter, parent * object.LocalTransform(), object.LocalRect(), alpha, artScale};
    if (context.toWorld.IsFlat()) return;

    // 2. A mask cut to its graphic's shape draws that shape into the mask instead of onto the screen, and draws it
    //    again after the children to take it out; any other mask clips the children to its rectangle.
    Graphic* graphic = object.m_graphic && object.m_graphic->IsEnabled() ? object.m_graphic : nullptr;
    const Mask* mask = MaskOf(object);
    // Without an enabled graphic there is no shape to draw, so such a mask falls back to clipping
    // by rectangle.
    const bool shaped = mask && graphic && mask->GetShape() == Mask::Shape::Graphic;
    const auto drawShape = [&] {
        painter.BeginMaskShape();
        // Passes an alpha of 1 instead of the branch's, so that fading the group does not thin out
        // the mask.
        graphic->Draw({painter, context.toWorld, context.rect, 1, artScale});
    };

    if (shaped) {
        drawShape();
        painter.PushMask();
    } else {
        // A graphic too faint to see is skipped on its own; its children are still drawn, as its
        // alpha is not handed down to them.
        if (graphic && graphic->Alpha() * alpha >= INVISIBLE) graphic->Draw(context);
        if (mask) painter.PushClip(context.toWorld.Bounds(context.rect));
    }
    // 3. The children in order; a child canvas with a sorting order of its own is drawn in its own turn, not here.
    for (const auto& child : object.m_children)
        if (child->m_activeSelf && !IsLayer(*child)) DrawTree(*child, painter, context.toWorld, alpha, artScale);
    // Must mirror the branch taken before the children, so that each push meets its own pop. The
    // shape is drawn again while the mask is still pushed.
    if (shaped) {
        drawShape();
        painter.PopMask();
    } else if (mask) {
        painter.PopClip();
    }
}

// Gives the frontmost object that stops the pointer, or null off the screen or where nothing does.
// The object found need not react to input: a graphic that blocks is enough.
Object* DrawList::ObjectAt(Vec2 world) {
    if (!Rect{Screen::WorldSize() * -0.5f, Screen::WorldSize() * 0.5f}.Contains(world)) return nullptr;
    const std::vector<Object*> layers = Layers();
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        if (!ParentsLetInputIn(**layer)) continue;
        if (Object* hit = HitTree(**layer, (*layer)->m_parent->WorldTransform(), world)) return hit;
    }
    return nullptr;
}

Object* DrawList::HitTree(Object& object, const Affine& parent, Vec2 world) {
    if (!object.m_blocksInput || (object.m_canvas && !object.m_canvas->IsEnabled())) return nullptr;
    const Affine toWorld = parent * object.LocalTransform();
    // A flat transform has no inverse, which the test below needs.
    if (toWorld.IsFlat()) return nullptr;
    const Rect rect = object.LocalRect();
    const bool inside = rect.min != rect.max && rect.Contains(toWorld.InversePoint(world));
    // A mask hides its children outside its rectangle, so they can't be hit there. Without one, a
    // child that sticks out of its parent is still tested.
    if (!inside && MaskOf(object)) return nullptr;

    for (auto child = object.m_children.rbegin(); child != object.m_children.rend(); ++child) {
        if (!(*child)->m_activeSelf || IsLayer(**child)) continue;
        if (Object* hit = HitTree(**child, toWorld, world)) return hit;
    }
    // The object comes after its children because they are drawn on top of it.
    if (!inside) return nullptr;
    if (object.m_graphic && object.m_graphic->IsEnabled() && object.m_graphic->BlocksInput()) return &object;
    const Control* control = object.Find<Control>();
    return control && control->IsEnabled() ? &object : nullptr;
}

HitMap DrawList::MapHits() {
    HitMap map;
    map.m_screen = {Screen::WorldSize() * -0.5f, Screen::WorldSize() * 0.5f};
    const std::vector<Object*> layers = Layers();
    // Front to back, as in `ObjectAt`; -1 stands for no mask around the layer.
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer)
        if (ParentsLetInputIn(**layer)) MapTree(**layer, (*layer)->m_parent->WorldTransform(), -1, map);
    return map;
}

// Walks as `HitTree` does, keeping what it would test in the order it would test it.
void DrawList::MapTree(Object& object, const Affine& parent, int mask, HitMap& map) {
    if (!object.m_blocksInput || (object.m_canvas && !object.m_canvas->IsEnabled())) return;
    const Affine toWorld = parent * object.LocalTransform();
    if (toWorld.IsFlat()) return;
    const Rect rect = object.LocalRect();

    // Index in `m_masks` of the nearest mask around the children. Each mask is stored with the
    // index of the one around it: a mask at 0 that holds another gives the inner one 0 as its
    // mask, and the inner one's children get 1.
    int inner = mask;
    if (MaskOf(object)) {
        map.Add(map.m_masks, object, toWorld, rect, mask);
        inner = int(map.m_masks.size()) - 1;
    }
    for (auto child = object.m_children.rbegin(); child != object.m_children.rend(); ++child)
        if ((*child)->m_activeSelf && !IsLayer(**child)) MapTree(**child, toWorld, inner, map);
    const Control* control = object.Find<Control>();
    if ((object.m_graphic && object.m_graphic->IsEnabled() && object.m_graphic->BlocksInput()) ||
        (control && control->IsEnabled()))
        map.Add(map.m_targets, object, toWorld, rect, mask);
}

// The part of the object's world rectangle left after the screen and the masks above have cut it,
// or the default rectangle if it is switched off or too faint. The limit is far stricter than for
// drawing: alpha 0.2 under a parent of 0.2 makes 0.04, which is drawn but not counted as shown.
Rect DrawList::ShownRect(const Object& object) {
    constexpr float BARELY_VISIBLE = 0.05f;
    if (!IsSwitchedOn(object) || object.Alpha() * AlphaAbove(object) < BARELY_VISIBLE) return {};
    Rect shown = Intersection(object.WorldRect(), {Screen::WorldSize() * -0.5f, Screen::WorldSize() * 0.5f});
    // Looks at the parent at each step, so the object's own mask does not count. It stops at the
    // layer, since masks above that do not cut it. Masks shaped by a graphic count with their
    // whole rectangle.
    for (const Object* below = &object; !IsLayer(*below) && below->Parent(); below = below->Parent())
        if (MaskOf(*below->Parent())) shown = Intersection(shown, below->Parent()->WorldRect());
    return shown;
}

} // namespace Quorvel
