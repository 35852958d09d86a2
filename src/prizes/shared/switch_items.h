#pragma once

#include "engine/base/math.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace Quorvel {
class Button;
}

namespace Quorvel::Casino::Prizes {

/// The lucky and the royal panel, one in front of the other. A press makes them jump to each other's place.
class SwitchItems : public Component {
public:
    static constexpr float JUMP_SECONDS = 0.4f;
    static constexpr float ITEM_SCALE_MAX = 1;
    static constexpr float ITEM_SCALE_MIN = 0.75f;
    /// On the screen's canvas, which is about 3840 wide.
    static constexpr Vec2 ITEM1_DEFAULT_LOCAL_POS{-250, 0};
    static constexpr Vec2 ITEM2_DEFAULT_LOCAL_POS{1700, 0};
    float JUMP_POWER = 150;

    WIRED(Object, m_item1);
    WIRED(Object, m_item2);
    WIRED(Button, m_btnSwitchItems);
    /// Raised when the royal panel comes forward.
    Signal<> onItem2Forward;

    void Switch();
    void SetSwitchInteractable(bool active);
    /// The button takes presses and no jump runs.
    bool IsSwitchInteractable() const;
    int ActiveItem() const { return m_activeItem; }
    bool IsSwitching() const { return m_switchActive; }

private:
    void Start() override;
    void Jump(Object& item, Vec2 to, bool toFront);
    static void SetOrder(Object& itemUp, Object& itemDown);

    int m_activeItem = 0;
    bool m_switchActive = false;
};

} // namespace Quorvel::Casino::Prizes
