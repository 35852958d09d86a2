/*
 * Shrinks a card to 0.98 of its size when the pointer enters it and brings it back when the
 * pointer leaves, each over a quarter of a second.
 */
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/control.h"

namespace Quorvel::Casino {

/// Lets a card give a little under the finger.
class EventTriggerShopItem : public Control {
public:
    bool TakesPress() const override { return false; }

private:
    static constexpr float CARD_SCALE_DEFAULT = 1;
    static constexpr float CARD_SCALE_MIN = 0.98f;
    static constexpr float DURATION = 0.25f;

    void OnPointerEnter(const PointerEvent&) override { TweenScale(Owner(), CARD_SCALE_MIN, DURATION); }
    void OnPointerExit(const PointerEvent&) override { TweenScale(Owner(), CARD_SCALE_DEFAULT, DURATION); }
};

} // namespace Quorvel::Casino
