/*
 * Turns one press on a bar chip into a tap, a scroll of the bar or a copy that follows the finger.
 * The copy appears after a long enough hold or when a mostly vertical drag begins, and `ghost`
 * refers to it until the release hands it to the bar's DropChip. No money is staked here: the bar
 * decides what a drop is worth and whether it counts.
 */
#include "blackjack/table/bars/bar_chip.h"

#include "blackjack/table/bars/bottom_bar.h"
#include "blackjack/table/blackjack_controller.h"
#include "engine/ui/input.h"

#include <cmath>
#include <utility>

namespace Quorvel::Casino::Blackjack {
namespace {

using GameStates = BlackjackController::GameStates;

} // namespace

// The flag is cleared as it is read, so a hold that made a copy swallows just one click.
void BarChipBlackjack::Click() {
    if (!std::exchange(heldOut, false)) Button::Click();
}

void BarChipBlackjack::OnPointerDown(const PointerEvent& /*event*/) {
    pressed = true;
    heldOut = false;
    if (!bar->MayPullChip(*chip)) return;
    // A pressed chip lifts off the bar: its shadow goes and it glows.
    chip->SetShadow(false);
    chip->SetGlow(true);
    RestartRoutine(&BarChipBlackjack::HoldCoroutine);
}

void BarChipBlackjack::SettleLook() {
    chip->SetGlow(false);
    chip->SetShadow(BlackjackController::Self && BlackjackController::Self->GameState() == GameStates::Betting);
}

void BarChipBlackjack::OnPointerUp(const PointerEvent& event) {
    pressed = false;
    SettleLook();
    StopRoutine(&BarChipBlackjack::HoldCoroutine);
    if (ghost && !scrolling) {
        // The reference is cleared before the drop, because DropChip may destroy the copy and
        // OnEndDrag must not drop it again.
        ChipBlackjack& copy = *ghost;
        ghost = {};
        bar->DropChip(copy, event.position);
    }
}

Routine BarChipBlackjack::HoldCoroutine() {
    co_await Seconds(holdTime);
    // Checked again after the wait, since betting may have closed meanwhile.
    if (!pressed || ghost || scrolling || !bar->MayPullChip(*chip)) co_return;
    // Held long enough: a copy follows the finger until it is let go.
    heldOut = true;
    Object& flights = *HelperBlackjack::Self->canvas->Find("Flights");
    ghost = MakeChip(flights, chip->ID, chip->Value);
    ghost->Owner().SetAlpha(0.75f).SetScale(1.3f);
    ghost->Owner().SetWorldPosition(Input::TouchPosition());
}

void BarChipBlackjack::Update() {
    if (ghost && pressed) ghost->Owner().SetWorldPosition(Input::TouchPosition());
}

void BarChipBlackjack::OnBeginDrag(const PointerEvent& event) {
    StopRoutine(&BarChipBlackjack::HoldCoroutine);
    if (ghost) return;
    const Vec2 delta = event.position - event.pressPosition;
    // A drag of (30, 10) scrolls and one of (10, 30) pulls a copy out; a chip that may not be
    // pulled scrolls either way.
    scrolling = std::abs(delta.y) < std::abs(delta.x) || !bar->MayPullChip(*chip);
    if (scrolling) {
        scrollStart = bar->ScrollPosition();
        pointerStart = event.pressPosition.x;
        return;
    }
    Object& flights = *HelperBlackjack::Self->canvas->Find("Flights");
    ghost = MakeChip(flights, chip->ID, chip->Value);
    ghost->Owner().SetAlpha(0.75f).SetScale(1.3f);
    ghost->Owner().SetWorldPosition(event.position);
}

void BarChipBlackjack::OnDrag(const PointerEvent& event) {
    if (ghost) {
        ghost->Owner().SetWorldPosition(event.position);
        return;
    }
    if (!scrolling) return;
    // Units of the bar from world units, through the content's own scale.
    const Vec2 start = bar->chipBarContent->ToLocal({pointerStart, 0});
    const Vec2 now = bar->chipBarContent->ToLocal({event.position.x, 0});
    // Moving the finger left raises the position: 100 units left over a range of 400 adds 0.25.
    bar->ScrollToPosition(scrollStart - (now.x - start.x) / bar->ScrollRangeWorld());
}

void BarChipBlackjack::OnEndDrag(const PointerEvent& event) {
    if (ghost) {
        ChipBlackjack& copy = *ghost;
        ghost = {};
        bar->DropChip(copy, event.position);
    }
    if (scrolling) bar->ScrollToNearestChip();
    scrolling = false;
    SettleLook();
}

void BarChipBlackjack::OnApplicationPause(bool paused) {
    if (!paused) return;
    // The copy was never staked, so destroying it changes no bet.
    if (ghost) ghost->Owner().Destroy();
    ghost = {};
    if (scrolling) bar->ScrollToNearestChip();
    scrolling = false;
    SettleLook();
}

} // namespace Quorvel::Casino::Blackjack
