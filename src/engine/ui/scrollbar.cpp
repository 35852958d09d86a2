/*
 * Keeps a handle's place in step with a value, whether code or a finger sets it.
 */
#include "engine/ui/scrollbar.h"

namespace Quorvel {

void Scrollbar::SetValue(float value) {
    const float before = m_value;
    SetValueWithoutNotify(value);
    if (m_value != before) onValueChanged.Raise(m_value);
}

void Scrollbar::SetValueWithoutNotify(float value) {
    m_value = value;
    // The handle's start has only the rest of the bar to travel: value 0.5 and share 0.2 give 0.4
    // to 0.6.
    const float start = Clamp01(value) * (1 - m_handleShare);
    if (handle) AnchorAlong(*handle, m_axis, start, start + m_handleShare);
}

void Scrollbar::SetHandleShare(float share) {
    m_handleShare = Clamp01(share);
    SetValueWithoutNotify(m_value);
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    const float intoHandle = ShareAlong(Owner(), m_axis, event.position) - Clamp01(m_value) * (1 - m_handleShare);
    // A press beside the handle centres it there.
    m_grip = intoHandle >= 0 && intoHandle <= m_handleShare ? intoHandle : m_handleShare / 2;
    OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    // A handle that fills the bar would divide by zero below.
    if (!IsInteractable() || m_handleShare >= 1) return;
    SetValue(Clamp01((ShareAlong(Owner(), m_axis, event.position) - m_grip) / (1 - m_handleShare)));
}

} // namespace Quorvel
