#include "engine/ui/slider.h"

namespace Quorvel {
namespace {

/// How far along the track a world point lies: 0 at its start, 1 at its end.
float ShareAlong(const Object& track, int axis, Vec2 world) {
    const Rect rect = track.LocalRect();
    return rect.Size()[axis] > 0 ? (track.ToLocal(world) - rect.min)[axis] / rect.Size()[axis] : 0;
}

void AnchorAlong(Object& object, int axis, float from, float to) {
    Vec2 min = object.AnchorMin();
    Vec2 max = object.AnchorMax();
    min[axis] = from;
    max[axis] = to;
    object.SetAnchors(min, max);
}

} // namespace

void Slider::SetValue(float value) {
    const float before = m_value;
    SetValueWithoutNotify(value);
    if (m_value != before) onValueChanged.Raise(m_value);
}

void Slider::SetValueWithoutNotify(float value) {
    m_value = std::clamp(m_wholeNumbers ? std::nearbyint(value) : value, m_min, std::max(m_min, m_max));
    if (fill) AnchorAlong(*fill, m_axis, 0, Share());
    if (handle) AnchorAlong(*handle, m_axis, Share(), Share());
}

void Slider::SetRange(float min, float max) {
    m_min = min;
    m_max = max;
    SetValue(m_value);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    SetValue(Lerp(m_min, m_max, Clamp01(ShareAlong(handle ? *handle->Parent() : Owner(), m_axis, event.position))));
}

void Scrollbar::SetValue(float value) {
    const float before = m_value;
    SetValueWithoutNotify(value);
    if (m_value != before) onValueChanged.Raise(m_value);
}

void Scrollbar::SetValueWithoutNotify(float value) {
    m_value = value;
    const float start = Clamp01(value) * (1 - m_handleShare);
    if (handle) AnchorAlong(*handle, m_axis, start, start + m_handleShare);
}

void Scrollbar::SetHandleShare(float share) {
    m_handleShare = Clamp01(share);
    SetValueWithoutNotify(m_value);
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    const float intoHandle = ShareAlong(Owner(), m_axis, event.position) - Clamp01(m_value) * (1 - m_handleShare);
    m_grip = intoHandle >= 0 && intoHandle <= m_handleShare ? intoHandle : m_handleShare / 2;
    OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    if (!IsInteractable() || m_handleShare >= 1) return;
    SetValue(Clamp01((ShareAlong(Owner(), m_axis, event.position) - m_grip) / (1 - m_handleShare)));
}

} // namespace Quorvel
