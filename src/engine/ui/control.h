#pragma once

#include "engine/base/signal.h"
#include "engine/scene/object.h"

namespace Quorvel {

/// All in world units; `Object::ToLocal` and `Screen::WorldToPixel` convert.
struct PointerEvent {
    Vec2 position;
    Vec2 delta;
    Vec2 pressPosition;
};

/// A component that takes the pointer. Its object's rectangle can be hit even without a graphic.
///
/// A press goes to the nearest object, at or above the one hit, that takes presses; a drag likewise. A drag that
/// belongs to another object than the press ends the press without a click. As with a finger, nothing is entered
/// while the pointer is up.
class Control : public Component {
public:
    virtual bool TakesPress() const { return true; }
    virtual bool TakesDrag() const { return false; }

    /// Its own switch, and those of the objects above it. A control that is not interactable still blocks.
    bool IsInteractable() const { return m_interactable && Owner().IsInteractable(); }
    void SetInteractable(bool interactable) { m_interactable = interactable; }

private:
    friend class Pointer;
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    /// The pointer went down where a drag would come to this control.
    virtual void OnDragPossible(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    /// A drag ended over this object.
    virtual void OnDrop(const PointerEvent&) {}

    bool m_interactable = true;
};

/// The raw pointer events of an object. It takes presses or drags only if somebody listens for them.
class EventTrigger : public Control {
public:
    using Event = Signal<const PointerEvent&>;
    Event onEnter, onExit, onDown, onUp, onClick, onBeginDrag, onDrag, onEndDrag, onDrop;

    bool TakesPress() const override { return onDown.HasListeners() || onUp.HasListeners() || onClick.HasListeners(); }
    bool TakesDrag() const override {
        return onBeginDrag.HasListeners() || onDrag.HasListeners() || onEndDrag.HasListeners();
    }

private:
    void OnPointerEnter(const PointerEvent& event) override { onEnter.Raise(event); }
    void OnPointerExit(const PointerEvent& event) override { onExit.Raise(event); }
    void OnPointerDown(const PointerEvent& event) override { onDown.Raise(event); }
    void OnPointerUp(const PointerEvent& event) override { onUp.Raise(event); }
    void OnPointerClick(const PointerEvent& event) override { onClick.Raise(event); }
    void OnBeginDrag(const PointerEvent& event) override { onBeginDrag.Raise(event); }
    void OnDrag(const PointerEvent& event) override { onDrag.Raise(event); }
    void OnEndDrag(const PointerEvent& event) override { onEndDrag.Raise(event); }
    void OnDrop(const PointerEvent& event) override { onDrop.Raise(event); }
};

} // namespace Quorvel
