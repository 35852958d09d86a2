#pragma once

#include "engine/ui/axis.h"
#include "engine/ui/control.h"

namespace Quorvel {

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

} // namespace Quorvel
