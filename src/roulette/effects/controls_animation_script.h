#pragma once

#include "engine/ui/visibility_watcher.h"
#include "roulette/effects/shine.h"

namespace Quorvel::Casino::Roulette {

/// Keeps the bottom bar alive: every four seconds a shine crosses the Spin button and the selector's pointer bobs.
/// Both begin outside a spin and then run on; the bar starts over whenever it comes into view or leaves it.
class ControlsAnimationScript : public Component {
public:
    /// On the Spin button and on the tutorial's copy of it.
    std::vector<Roulette::Shine> reflectionsBtnSpin;
    WIRED(Object, chipSelectorIcon);
    /// The bar whose coming and going restarts the animations.
    WIRED(Object, bar);

    bool IsAnimating() const { return m_animate; }

private:
    void Start() override;
    void Update() override;

    void ResetAnimation();
    Routine ShineCoroutine();
    Routine BobCoroutine();

    Ref<VisibilityWatcher> m_watcher;
    float m_iconStartY = 0, m_iconEndY = 0;
    bool m_animate = false;
};

/// Passes a shine along the icons of the top bar, one after the other, with a pause before each new round. After a
/// reset the shop shines first, whether or not its button is shown.
class ControlsUpIconsAnimationScript : public Component {
public:
    enum class ItemType { None, Shop, Tickets, PiggyBank, LuckyWheel };

    struct Item {
        Ref<Object> button;
        Roulette::Shine reflection;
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
