#pragma once

#include "roulette/effects/shine.h"

namespace Quorvel::Casino {

/// Keeps the bottom bar alive: every four seconds a shine crosses the Spin button and the selector's pointer bobs.
class ControlsAnimationScript : public Component {
public:
    /// On the Spin button and on the tutorial's copy of it.
    std::vector<Roulette::Shine> reflectionsBtnSpin;
    WIRED(Object, chipSelectorIcon);

private:
    void Start() override;

    Routine AnimationCoroutine();
};

/// Passes a shine along the icons of a bar, one after the other, with a pause after each round.
class ControlsUpIconsAnimationScript : public Component {
public:
    enum class ItemType { Shop, Tickets, PiggyBank, LuckyWheel };

    struct Item {
        Ref<Object> button;
        Roulette::Shine reflection;
    };

    /// By `ItemType`. An item takes part while its button is active; the piggy bank only if it holds something.
    std::array<Item, 4> items;

private:
    void OnEnable() override;

    bool TakesPart(std::size_t item) const;
    Routine StartAnimation();
};

} // namespace Quorvel::Casino
