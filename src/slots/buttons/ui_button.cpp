#include "slots/buttons/ui_button.h"

#include "engine/scene/time.h"

namespace Quorvel::Casino {

void UIButton::Disable() {
    if (m_disabled) return;
    m_disabled = true;
    m_pressBroken = IsHeld();
    m_holdTime = 0;
    SetInteractable(false);
}

void UIButton::Enable() {
    if (!m_disabled) return;
    m_disabled = false;
    SetInteractable(true);
}

void UIButton::Update() {
    if (!IsHeld()) {
        m_holdTime = 0;
        m_heldFiredOnce = m_pressBroken = false;
        return;
    }
    if (!m_enableHold || m_disabled || m_pressBroken) return;
    m_holdTime += Time::Delta();
    if (m_holdTime < m_holdThreshold) return;
    if (m_continuousOnHeld || !m_heldFiredOnce) {
        m_heldFiredOnce = true;
        OnHeld.Raise();
    }
}

void UISlotSpinButton::SetState(SpinButtonState state) {
    if (state == m_state) return;
    m_topLabel->SetKey(k_labelKeys[std::size_t(state)].first);
    m_bottomLabel->SetKey(k_labelKeys[std::size_t(state)].second);
    m_state = state;
}

} // namespace Quorvel::Casino
