#pragma once

#include "engine/ui/axis.h"
#include "engine/ui/control.h"

namespace Quorvel {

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
