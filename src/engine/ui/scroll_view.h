#pragma once

#include "engine/ui/scrollbar.h"

namespace Quorvel {

/// Lets the finger move a content object inside this object's rectangle. Add a `Mask` to clip it.
class ScrollView : public Control {
public:
    enum class Movement { Elastic, Clamped, Unrestricted };

    /// Raised with the normalised position, late in each frame in which the content moved, also if code moved it.
    Signal<Vec2> onValueChanged;
    /// The finger went down anywhere in the view, also on a button, and was lifted again.
    Signal<> onTouchDown, onRelease;
    Signal<> onBeginDrag, onEndDrag;

    WIRED(Object, content);
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    bool horizontal;
    bool vertical;
    Movement movement = Movement::Elastic;
    bool inertia = true;
    /// The share of its speed that the content keeps after a second.
    float decelerationRate = 0.135f;
    /// Roughly the seconds it takes to spring back from beyond an end.
    float elasticity = 0.1f;
    /// In units a second.
    Vec2 velocity{0, 0};

    explicit ScrollView(Axis axis) : horizontal(axis == Axis::Horizontal), vertical(axis == Axis::Vertical) {}

    bool IsDragging() const { return m_dragging; }
    void StopMovement() { velocity = {0, 0}; }
    /// 0 while the content's left or bottom end shows, 1 at the other.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Axis axis, float share);

    bool TakesPress() const override { return false; }
    bool TakesDrag() const override { return true; }

private:
    void Start() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDragPossible(const PointerEvent&) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override;

    /// The range of the content's anchored position.
    Rect Limits() const;
    void Glide(int axis, float seconds);
    void UpdateScrollbars();

    Vec2 m_dragPointer{0, 0};
    Vec2 m_dragContent{0, 0};
    Vec2 m_lastPosition{0, 0};
    bool m_touched = false;
    bool m_dragging = false;
};

} // namespace Quorvel
