#pragma once

#include "engine/ui/control.h"

namespace Quorvel::Casino {

/// Squashes a button's icon. Connect its operations to the button's events.
class BtnAnimationScript : public Component {
public:
    WIRED(Object, btnIconActive);
    float SCALE_PRESSED = 0.95f;
    float DURATION_PRESSED = 0.1f;
    float DURATION_RELEASED = 0.1f;
    /// The piggy bank has an animation of its own, so a press leaves it alone.
    bool IsPiggyBank = false;

    void BtnPressed();
    void BtnReleased();
    /// A press and, when that has played, a release.
    void BtnClicked();
};

/// Enlarges the handle of its object's slider while it is held. It hears the presses by itself.
class SliderController : public Control {
public:
    WIRED(Object, handle);
    float HANDLE_SCALE_MIN = 1;
    float HANDLE_SCALE_MAX = 1.2f;
    float DURATION_RESIZE = 0.1f;

    void PressedHandle() { Resize(HANDLE_SCALE_MAX); }
    void ReleasedHandle() { Resize(HANDLE_SCALE_MIN); }

private:
    void Start() override { handle->SetScale(HANDLE_SCALE_MIN); }
    void OnPointerDown(const PointerEvent&) override { PressedHandle(); }
    void OnPointerUp(const PointerEvent&) override { ReleasedHandle(); }

    void Resize(float scale);
};

/// Shows one of two objects, by whether the finger is over its own.
class EventTriggerScript : public Control {
public:
    WIRED(Object, objNormal);
    WIRED(Object, objPressed);

    bool TakesPress() const override { return false; }

private:
    void OnPointerEnter(const PointerEvent&) override { Show(true); }
    void OnPointerExit(const PointerEvent&) override { Show(false); }

    void Show(bool pressed);
};

} // namespace Quorvel::Casino
