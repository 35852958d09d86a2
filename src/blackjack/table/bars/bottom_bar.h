/*
 * Declares the bar through which the player bets and acts: chips in a scroll view, and buttons
 * whose handlers place, repeat, undo or clear bets and play the hand. BlackjackController drives
 * its refresh through UpdateButtons and CheckReadyButton as betting opens, closes or changes seat,
 * while the scroll methods share one range and one tween.
 */
#pragma once

#include "blackjack/table/bars/bar_chip.h"
#include "blackjack/table/pieces/chip.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "kit/buttons.h"

#include <cstdint>
#include <vector>

namespace Quorvel::Casino::Blackjack {

/// The chip bar, the betting buttons and the playing buttons.
class BottomBarBlackjack : public Component {
public:
    WIRED(ScrollView, chipBarScrollRect);
    WIRED(Object, chipBarContent);
    WIRED(Object, betButtons);
    WIRED(Object, gameplayButtons);
    WIRED(FacedButton, leftScrollButton);
    WIRED(FacedButton, rightScrollButton);
    WIRED(FacedButton, buttonLastBet);
    WIRED(FacedButton, buttonUndoBet);
    WIRED(FacedButton, buttonClearBet);
    WIRED(FacedButton, buttonPlayerReady);
    WIRED(FacedButton, buttonNextHand);
    WIRED(FacedButton, buttonHit);
    WIRED(FacedButton, buttonStand);
    WIRED(FacedButton, buttonDoubleDown);
    std::vector<Ref<ChipBlackjack>> chips;
    WIRED(ChipBlackjack, allInChip);
    float chipSpacing = 150;
    int visibleChipCount = 6;
    float chipBarScrollTime = 0.35f;

    bool DisableChipManipulation = false;
    bool DisableScroll() const { return disableScroll; }
    void SetDisableScroll(bool value);
    // Holds the result of the last UpdateTempMoney, so it can lag behind; GetTempMoney recomputes
    // it before returning it.
    std::int64_t tempMoney = 0;

    // The controller passes true only from SetGameState, when betting opens with the tutorial off,
    // money left and no left bet on a human seat; its other calls pass false.
    void UpdateButtons(bool scrollToLastAvailableChip);
    // The controller calls this once the seats are set up for betting, and again after the
    // recorded active seat is taken over.
    void CheckReadyButton();
    std::int64_t GetTempMoney() {
        UpdateTempMoney();
        return tempMoney;
    }
    void ScrollToChip(int id);
    void ScrollBy(int amount);
    void ScrollToCenter(std::int64_t value);
    int GetPlayerId() const;

    void LastBet();
    void UndoBet();
    void ClearBet();
    void NextHand();
    void PlayerReady(bool force);
    void Hit();
    void Stand();
    void DoubleDown();
    /// A tap on a chip of the bar.
    void PressedChip(ChipBlackjack& chip);
    void PlaceChip(ChipBlackjack& chip, bool force);
    /// May a chip be pulled out of the bar now?
    bool MayPullChip(const ChipBlackjack& chip) const;
    /// Drops a dragged copy: onto the betting seat's left field when it lies over it, else it goes.
    bool DropChip(ChipBlackjack& copy, Vec2 world);
    // Snaps to the chip that GetScrolledChipID picks from the current scroll position.
    void ScrollToNearestChip() { ScrollToChip(GetScrolledChipID()); }
    void ScrollToPosition(float normalized);
    float ScrollPosition() const { return chipBarScrollRect->NormalizedPosition().x; }
    float ScrollRangeWorld() const { return ScrollRange(); }

private:
    void Start() override;
    void UpdateTempMoney();
    void SetButton(FacedButton& button, bool interactable);
    void SetDealButton(bool toDeal);
    Routine ChangeDealButtonCoroutine(bool toDeal);
    int GetScrolledChipID() const;
    float ScrollRange() const;
    void BarScrolled();

    bool disableScroll = false;
    bool readyBtnFirstTimeFlag = false;
    bool dealShown = true;
    Tween scrollTween;
};

} // namespace Quorvel::Casino::Blackjack
