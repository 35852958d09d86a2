#pragma once

#include "poker/seats/controls/amount_list.h"

namespace Quorvel::Casino::Poker {

/// The bet picker's twin, without an all-in. No button of the table opens it.
class ReBuyListScript : public AmountList {
public:
    /// "PressedBtnReBuy" opens it for the player's own limits, or confirms it.
    ReBuyListScript() { Receive("PressedBtnReBuy", &ReBuyListScript::PressedBtnReBuyForPlayer); }

    void PressedBtnReBuy(const BetLimits& limits) { OpenOrConfirm(limits); }
    void PressedReBuyOverlay() { Hide(); }
    bool IsReBuyListShown() const { return IsShown(); }

private:
    void PressedBtnReBuyForPlayer();
};

} // namespace Quorvel::Casino::Poker
