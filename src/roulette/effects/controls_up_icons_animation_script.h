#pragma once

#include "engine/scene/component.h"
#include "roulette/effects/shine.h"

#include <array>

namespace Quorvel::Casino::Roulette {

/// Passes a shine along the icons of the top bar, one after the other, with a pause before each new round. After a
/// reset the shop shines first, whether or not its button is shown.
class ControlsUpIconsAnimationScript : public Component {
public:
    enum class ItemType { None, Shop, Tickets, PiggyBank, LuckyWheel };

    struct Item {
        Ref<Object> button;
        Shine reflection;
    };

    /// From the shop to the lucky wheel. An item takes part while its button is active; the piggy bank only if it
    /// holds something.
    std::array<Item, 4> items;

    ItemType CurrentItemType() const { return m_currentItemType; }

private:
    void Start() override;
    void Update() override;

    void ResetAnimation();
    bool TakesPart(std::size_t item) const;
    /// Moves on to the next item that takes part, and gives the pause before its shine.
    float ChooseNextItem();
    Routine StartAnimation();

    ItemType m_currentItemType = ItemType::None;
    bool m_animate = false;
};

} // namespace Quorvel::Casino::Roulette
