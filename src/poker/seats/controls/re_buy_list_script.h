#pragma once

#include "poker/seats/controls/amount_list.h"

namespace Quorvel::Casino::Poker {

/// The bet picker's twin, without an all-in. No button of the table opens it.
class ReBuyListScript : public AmountList {
public:
    void PressedBtnReBuy(const BetLimits& limits) { OpenOrConfirm(limits); }
    void PressedReBuyOverlay() { Hide(); }
    bool IsReBuyListShown() const { return IsShown(); }
};

} // namespace Quorvel::Casino::Poker
