#pragma once

#include "engine/ui/control.h"

namespace Quorvel {

/// Raises `onClick` when it is tapped while interactable. It has no look of its own.
class Button : public Control {
public:
    Signal<> onClick;

    /// The finger went down on it and is still over it.
    bool IsHeld() const { return m_down && m_inside && IsInteractable(); }

protected:
    virtual void Click() { onClick.Raise(); }
    void OnDisable() override { m_down = m_inside = false; }

private:
    void OnPointerEnter(const PointerEvent&) override { m_inside = true; }
    void OnPointerExit(const PointerEvent&) override { m_inside = false; }
    void OnPointerDown(const PointerEvent&) override { m_down = true; }
    void OnPointerUp(const PointerEvent&) override { m_down = false; }
    void OnPointerClick(const PointerEvent&) override {
        if (IsInteractable()) Click();
    }

    bool m_down = false;
    bool m_inside = false;
};

/// A button that flips a state.
class Toggle : public Button {
public:
    /// Also raised when code changes the state.
    Signal<bool> onValueChanged;

    bool IsOn() const { return m_on; }
    void SetOnWithoutNotify(bool on) { m_on = on; }
    void SetOn(bool on) {
        if (std::exchange(m_on, on) != on) onValueChanged.Raise(on);
    }

private:
    void Click() override {
        SetOn(!m_on);
        Button::Click();
    }

    bool m_on = false;
};

} // namespace Quorvel
