/*
 * Turns a drag into a value within a range and places the fill and handle by it.
 */
#include "engine/ui/slider.h"

namespace Quorvel {

void Slider::SetValue(float value) {
    const float before = m_value;
    SetValueWithoutNotify(value);
    if (m_value != before) onValueChanged.Raise(m_value);
}

void Slider::SetValueWithoutNotify(float value) {
    // Rounds first, then clamps, so a fractional limit can still be the result. A reversed range
    // collapses to `m_min`.
    m_value = std::clamp(m_wholeNumbers ? std::nearbyint(value) : value, m_min, std::max(m_min, m_max));
    if (fill) AnchorAlong(*fill, m_axis, 0, Share());
    if (handle) AnchorAlong(*handle, m_axis, Share(), Share());
}

void Slider::SetRange(float min, float max) {
    m_min = min;
    m_max = max;
    // Brings the old value into the new range, and notifies if that changes it.
    SetValue(m_value);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    SetValue(Lerp(m_min, m_max, Clamp01(ShareAlong(handle ? *handle->Parent() : Owner(), m_axis, event.position))));
}

} // namespace Quorvel
