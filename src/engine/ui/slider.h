#pragma once

#include "engine/ui/control.h"

namespace Quorvel {

enum class Axis { Horizontal, Vertical };

/// A value set by dragging along the object; it rises to the right or upwards.
class Slider : public Control {
public:
    /// Also raised when code changes the value.
    Signal<float> onValueChanged;
    /// Stretched from its parent's start up to the value.
    Ref<Object> fill;
    /// Anchored at the value, along its parent.
    Ref<Object> handle;

    explicit Slider(float min = 0, float max = 1, bool wholeNumbers = false, Axis axis = Axis::Horizontal)
        : m_min(min), m_max(max), m_value(min), m_wholeNumbers(wholeNumbers), m_axis(int(axis)) {}

    float Value() const { return m_value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float Min() const { return m_min; }
    float Max() const { return m_max; }
    void SetRange(float min, float max);
    float Share() const { return m_max > m_min ? (m_value - m_min) / (m_max - m_min) : 0; }

    bool TakesDrag() const override { return true; }

private:
    void OnEnable() override { SetValueWithoutNotify(m_value); }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

    float m_min;
    float m_max;
    float m_value;
    bool m_wholeNumbers;
    int m_axis;
};

/// A handle that covers a share of its parent, and whose place is a value from 0 (left or bottom) to 1.
class Scrollbar : public Control {
public:
    /// Also raised when code changes the value.
    Signal<float> onValueChanged;
    Ref<Object> handle;

    explicit Scrollbar(Axis axis) : m_axis(int(axis)) {}

    float Value() const { return m_value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float HandleShare() const { return m_handleShare; }
    void SetHandleShare(float share);

    bool TakesDrag() const override { return true; }

private:
    void OnEnable() override { SetValueWithoutNotify(m_value); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    int m_axis;
    float m_value = 0;
    float m_handleShare = 0.2f;
    float m_grip = 0;
};

} // namespace Quorvel
