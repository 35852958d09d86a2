/*
 * Adds an all-in signal to the amount wheel, and offers its protected opening and shown state to
 * the controls that own the buttons.
 */
#pragma once

#include "poker/seats/controls/amount_list.h"

namespace Quorvel::Casino::Poker {

/// The picker for a bet or a raise.
class BetListScript : public AmountList {
public:
    WIRED(Object, btnAllIn);
    Signal<> onMakeActionAllIn;

    void PressedBtnBet(const BetLimits& limits) { OpenOrConfirm(limits); }
    void PressedBtnAllIn() {
        // A closed, opening or moving list is not at rest, so the press is then dropped.
        if (IsAtRest()) onMakeActionAllIn.Raise();
    }
    void PressedBetListOverlay() { Hide(); }
    bool IsBetListShown() const { return IsShown(); }
    Object& AllInButton() const { return *btnAllIn; }
};

} // namespace Quorvel::Casino::Poker
