/*
 * Swaps two panels between a front and a back place when the button is pressed. Switch picks the
 * panel that comes forward, starts both jumps, fixes the drawing order and stays locked through
 * m_switchActive until the jump time is over.
 */
#include "prizes/shared/switch_items.h"

#include "core/audio/sound.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"

namespace Quorvel::Casino::Prizes {

void SwitchItems::Start() {
    m_btnSwitchItems->onClick.Connect(*this, &SwitchItems::Switch);
}

void SwitchItems::Switch() {
    if (m_switchActive) return;
    m_switchActive = true;
    Sound::Play(*this, "prizes/switch");
    const bool toItem1 = m_activeItem == 1;
    m_activeItem = toItem1 ? 0 : 1;
    Object& front = toItem1 ? *m_item1 : *m_item2;
    Object& back = toItem1 ? *m_item2 : *m_item1;
    Jump(front, ITEM1_DEFAULT_LOCAL_POS, true);
    Jump(back, ITEM2_DEFAULT_LOCAL_POS, false);
    SetOrder(front, back);
    // The button sits on the back item, which must stay above the front one to be pressed.
    m_btnSwitchItems->Owner().SetAsLastSibling();
    if (!toItem1) onItem2Forward.Raise();
    // The lock lasts as long as the tweens, so a press cannot start a new jump from a half-way
    // position.
    Invoke(JUMP_SECONDS, [this] { m_switchActive = false; });
}

void SwitchItems::SetSwitchInteractable(bool active) {
    m_btnSwitchItems->SetInteractable(active);
}

bool SwitchItems::IsSwitchInteractable() const {
    return m_btnSwitchItems->IsInteractable() && !m_switchActive;
}

void SwitchItems::Jump(Object& item, Vec2 to, bool toFront) {
    TweenLocalJump(item, to, toFront ? JUMP_POWER : -JUMP_POWER, 1, JUMP_SECONDS).SetEase(Ease::OutCubic);
    TweenScale(item, toFront ? ITEM_SCALE_MAX : ITEM_SCALE_MIN, JUMP_SECONDS).SetEase(Ease::OutCubic);
}

void SwitchItems::SetOrder(Object& itemUp, Object& itemDown) {
    // Taking the front item's index puts the back item beneath it and shifts the front one up:
    // front 0 and back 1 become back 0 and front 1.
    if (itemUp.SiblingIndex() < itemDown.SiblingIndex()) itemDown.SetSiblingIndex(itemUp.SiblingIndex());
}

} // namespace Quorvel::Casino::Prizes
