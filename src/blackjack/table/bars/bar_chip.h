#pragma once

#include "blackjack/table/pieces/chip.h"
#include "engine/ui/button.h"

namespace Quorvel::Casino::Blackjack {

class BottomBarBlackjack;

/// A chip of the bar: a tap bets it, a pull out of the bar drags a copy onto the field, a sideways drag scrolls.
class BarChipBlackjack : public Button {
public:
    WIRED(ChipBlackjack, chip);
    WIRED(BottomBarBlackjack, bar);
    bool TakesDrag() const override { return true; }
    /// Seconds a press must last before a copy comes out of the bar.
    float holdTime = 0.4f;

private:
    void Click() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void Update() override;
    Routine HoldCoroutine();
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnApplicationPause(bool paused) override;
    /// Glow off, shadow back while bets are taken.
    void SettleLook();

    Ref<ChipBlackjack> ghost;
    bool pressed = false;
    bool heldOut = false; // The press made a copy, so it is no tap.
    bool scrolling = false;
    float scrollStart = 0;
    float pointerStart = 0;
};

} // namespace Quorvel::Casino::Blackjack
