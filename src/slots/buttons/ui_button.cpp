/*
 * Switches a button on and off, draws it up or down and turns a long press into OnHeld. Update
 * does the drawing and the timing from IsHeld on each frame, while Disable and Enable act only on
 * a real change. The spin button adds two labels that follow its state.
 */
#include "slots/buttons/ui_button.h"

#include "engine/scene/time.h"

namespace Quorvel::Casino {

void UIButton::Disable() {
    if (m_disabled) return;
    m_disabled = true;
    // Without this mark, enabling the button again under the same finger would start a new hold.
    // Update clears it on release.
    m_pressBroken = IsHeld();
    m_holdTime = 0;
    SetInteractable(false);
    ShowDown(m_stayDownWhenDisabled);
    if (m_grayIconOnDisabled) SetContentAlpha(0.25f);
}

void UIButton::Enable() {
    if (!m_disabled) return;
    m_disabled = false;
    SetInteractable(true);
    ShowDown(IsHeld());
    if (m_grayIconOnDisabled) SetContentAlpha(1);
}

void UIButton::ShowDown(bool down) {
    if (plate && m_imageUp && m_imageDown) plate->SetSprite(down ? m_imageDown : m_imageUp);
    // The shift below is relative, so it may run only when the state flips, or the children would
    // sink further each frame.
    if (down == m_shownDown || !face) return;
    m_shownDown = down;
    const float by = down ? -m_childrenInteractOffset : m_childrenInteractOffset;
    for (Object* child : face->Children()) child->SetAnchoredY(child->AnchoredPosition().y + by);
}

void UIButton::SetContentAlpha(float alpha) {
    if (!face) return;
    for (Object* child : face->Children()) child->SetAlpha(alpha);
}

void UIButton::Update() {
    if (!m_disabled) ShowDown(IsHeld());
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
