#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Quorvel {

class Canvas;
class Graphic;
class Mask;
class Scene;

/// Points of a rectangle as shares of its size, for anchors and pivots.
namespace Edge {
inline constexpr Vec2 TOP_LEFT{0, 1}, TOP{0.5f, 1}, TOP_RIGHT{1, 1};
inline constexpr Vec2 LEFT{0, 0.5f}, CENTER{0.5f, 0.5f}, RIGHT{1, 0.5f};
inline constexpr Vec2 BOTTOM_LEFT{0, 0}, BOTTOM{0.5f, 0}, BOTTOM_RIGHT{1, 0};
} // namespace Edge

/// A rectangle in a scene's tree, with its components. Later siblings are drawn over earlier ones.
///
/// A new object is 0 by 0 at its parent's centre. Setters return the object, so that they chain:
///
///     parent.AddChild("Close").Dock(Edge::TOP_RIGHT, {-20, -20}).SetSize({96, 96});
class Object final : public Trackable {
public:
    Object(Scene& scene, Object* parent, std::string name);
    ~Object();

    // The tree

    const std::string& Name() const { return m_name; }
    Object& SetName(std::string name);
    /// The names from the root down, joined by "/".
    std::string Path() const;
    Scene& GetScene() const { return *m_scene; }
    /// None for the root objects of a scene.
    Object* Parent() const { return m_parent && m_parent->m_parent ? m_parent : nullptr; }
    Object& AddChild(std::string name);
    int ChildCount() const { return int(m_children.size()); }
    Object& Child(int index) const;
    /// A snapshot, so the loop over it may change the tree.
    std::vector<Object*> Children() const;
    /// A child by name, or a descendant by "Child/Grandchild".
    Object* Find(std::string_view path) const;
    /// The same for one that must exist.
    Object& Child(std::string_view path) const;
    /// Makes this the last child of `parent`, by default without moving, turning or scaling it on the screen.
    void SetParent(Object& parent, bool keepScreenPlace = true);
    int SiblingIndex() const;
    /// The index is clamped.
    Object& SetSiblingIndex(int index);
    Object& SetAsFirstSibling() { return SetSiblingIndex(0); }
    Object& SetAsLastSibling() { return SetSiblingIndex(m_parent->ChildCount()); }

    bool IsActiveSelf() const { return m_activeSelf; }
    bool IsActiveInHierarchy() const { return m_activeInHierarchy; }
    Object& SetActive(bool active);
    /// The object and all below it go after this frame's updates, so the caller may safely run on.
    void Destroy();
    void DestroyChildren();
    bool IsBeingDestroyed() const { return m_doomed; }
    /// Moves a root object out of its scene into the one that is never unloaded.
    void KeepAcrossScenes();

    // Components

    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    template <class T>
    T* Find() const {
        for (const auto& component : m_components)
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> all;
        for (const auto& component : m_components)
            if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        return all;
    }
    /// The component that must be there.
    template <class T>
    T& Get() const {
        T* found = Find<T>();
        if (!found) FailOnMissing(typeid(T));
        return *found;
    }
    /// The first on this object or below it, active or not.
    template <class T>
    T* FindInChildren() const {
        T* found = Find<T>();
        for (auto child = m_children.begin(); !found && child != m_children.end(); ++child)
            found = (*child)->FindInChildren<T>();
        return found;
    }
    template <class T>
    std::vector<T*> FindAllInChildren() const {
        std::vector<T*> all;
        Visit([&all](const Object& object) {
            if (T* found = object.Find<T>()) all.push_back(found);
        });
        return all;
    }
    /// The first on this object or above it.
    template <class T>
    T* FindInParents() const {
        T* found = Find<T>();
        return found || !m_parent ? found : m_parent->FindInParents<T>();
    }
    /// Calls `visit` for this object and all below it, in tree order.
    void Visit(const std::function<void(const Object&)>& visit) const;

    /// Calls, at once, every component of this object that `Receive`s the message. The argument's type must be
    /// exactly the receiver's. An inactive object hears nothing.
    void Send(std::string_view message) { Deliver(message, typeid(void), nullptr); }
    template <class T>
    void Send(std::string_view message, const T& argument) {
        Deliver(message, typeid(T), &argument);
    }
    /// The argument type that a message's first receiver takes, or none if nobody receives it.
    const std::type_info* MessageArgument(std::string_view message) const;

    // The rectangle

    /// The pivot's offset from the anchor point in the parent.
    Vec2 AnchoredPosition() const { return m_anchoredPosition; }
    Object& SetAnchoredPosition(Vec2 position) { return m_anchoredPosition = position, *this; }
    Object& SetAnchoredX(float x) { return m_anchoredPosition.x = x, *this; }
    Object& SetAnchoredY(float y) { return m_anchoredPosition.y = y, *this; }
    /// Short for `SetAnchoredPosition`.
    Object& At(Vec2 position) { return SetAnchoredPosition(position); }
    Vec2 Size() const {
        return m_stretched ? m_sizeDelta + m_parent->Size() * (m_anchorMax - m_anchorMin) : m_sizeDelta;
    }
    Object& SetSize(Vec2 size);
    Object& SetWidth(float width);
    Object& SetHeight(float height);
    /// The size less the span of the anchors; the size itself unless the object is stretched.
    Vec2 SizeDelta() const { return m_sizeDelta; }
    Object& SetSizeDelta(Vec2 delta) { return m_sizeDelta = delta, *this; }
    Vec2 Pivot() const { return m_pivot; }
    Object& SetPivot(Vec2 pivot) { return m_pivot = pivot, *this; }
    Vec2 AnchorMin() const { return m_anchorMin; }
    Vec2 AnchorMax() const { return m_anchorMax; }
    Object& SetAnchors(Vec2 min, Vec2 max);
    /// Measures the position from that point of the parent; the pivot stays.
    Object& Anchor(Vec2 edge, Vec2 position = {0, 0}) { return SetAnchors(edge, edge).At(position); }
    /// Puts anchor and pivot on the same edge or corner.
    Object& Dock(Vec2 edge, Vec2 offset = {0, 0}) { return Anchor(edge, offset).SetPivot(edge); }
    /// Fills the parent, less a margin on each side.
    Object& Stretch(Vec2 margin = {0, 0});
    /// A strip of the parent's full width along `Edge::TOP`, `CENTER` or `BOTTOM`.
    Object& StretchAcross(Vec2 edge, float height);
    /// The rectangle in this object's own space, whose origin is the pivot.
    Rect LocalRect() const;
    Rect WorldRect() const { return WorldTransform().Bounds(LocalRect()); }

    // Space

    /// The pivot's offset from the parent's pivot.
    Vec2 LocalPosition() const { return m_anchoredPosition + AnchorOffset(); }
    Object& SetLocalPosition(Vec2 position) { return At(position - AnchorOffset()); }
    Object& SetLocalX(float x) { return SetAnchoredX(x - AnchorOffset().x); }
    Object& SetLocalY(float y) { return SetAnchoredY(y - AnchorOffset().y); }
    Vec2 WorldPosition() const { return WorldTransform().origin; }
    /// Changes nothing while a parent has scale 0.
    Object& SetWorldPosition(Vec2 position);
    Vec2 Scale() const { return m_scale; }
    Object& SetScale(Vec2 scale) { return m_scale = scale, *this; }
    Object& SetScale(float scale) { return SetScale({scale, scale}); }
    /// Degrees counter-clockwise, in [0, 360).
    float Rotation() const { return m_rotation; }
    Object& SetRotation(float degrees) { return m_rotation = WrapDegrees(degrees), *this; }
    Object& Rotate(float degrees) { return SetRotation(m_rotation + degrees); }
    float WorldRotation() const;
    /// Degrees about the x and the y axis, shown as a scale by the cosine.
    Vec2 Flip() const { return m_flip; }
    Object& SetFlip(Vec2 degrees) { return m_flip = degrees, *this; }
    Affine LocalTransform() const;
    Affine WorldTransform() const;
    Vec2 ToWorld(Vec2 local) const { return WorldTransform().Point(local); }
    Vec2 ToLocal(Vec2 world) const { return WorldTransform().InversePoint(world); }
    /// Units of this object's canvas for each unit of art: 1 on a 1920-wide canvas, 2 on a 3840-wide one.
    float ArtScale() const;

    // Group properties, which hold for all that is below the object too

    float Alpha() const { return m_alpha; }
    Object& SetAlpha(float alpha) { return m_alpha = Clamp01(alpha), *this; }
    /// While false, the pointer goes through the object and all below it.
    bool BlocksInput() const { return m_blocksInput; }
    Object& SetBlocksInput(bool blocks) { return m_blocksInput = blocks, *this; }
    /// While false, the controls on and below the object are disabled, but still block.
    Object& SetInteractable(bool interactable) { return m_interactable = interactable, *this; }
    bool IsInteractable() const { return m_interactable && (!m_parent || m_parent->IsInteractable()); }

private:
    friend class Canvas;
    friend class DrawList;
    friend class Graphic;
    friend class Mask;
    friend class Pointer;
    friend class World;

    Component& Attach(std::unique_ptr<Component> component);
    [[noreturn]] void FailOnMissing(const std::type_info& type) const;
    void Deliver(std::string_view message, const std::type_info& type, const void* argument);
    Vec2 AnchorOffset() const;
    std::unique_ptr<Object> Detach();
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& changed);

    Scene* m_scene;
    Object* m_parent;
    std::string m_name;
    std::vector<std::unique_ptr<Object>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    // The components that drawing and hit testing look for on every object.
    Canvas* m_canvas = nullptr;
    Graphic* m_graphic = nullptr;
    Mask* m_mask = nullptr;

    Vec2 m_anchorMin = Edge::CENTER;
    Vec2 m_anchorMax = Edge::CENTER;
    Vec2 m_pivot = Edge::CENTER;
    Vec2 m_anchoredPosition{0, 0};
    Vec2 m_sizeDelta{0, 0};
    Vec2 m_scale{1, 1};
    Vec2 m_flip{0, 0};
    float m_rotation = 0;
    float m_unitSize = 1; // World units for each unit of a root canvas.
    float m_alpha = 1;
    bool m_stretched = false;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    bool m_blocksInput = true;
    bool m_interactable = true;
    bool m_doomed = false;
};

/// Builds a piece of tree under a parent and returns its top.
using Template = std::function<Object&(Object& parent)>;

/// Builds during play as a scene is built: no callback runs until `build` has returned with every reference set.
Object& Instantiate(Object& parent, const Template& build);

} // namespace Quorvel
