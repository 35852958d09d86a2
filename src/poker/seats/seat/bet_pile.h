#pragma once

#include "poker/seats/seat/counting_amount.h"

namespace Quorvel::Casino::Poker {

/// The chips that a seat has bet in this round. Its object has the seat's origin.
class BetPile : public Component {
public:
    /// Slides out of the stack, and holds the amount and the chips.
    WIRED(Object, betContent);
    WIRED(Object, betContainer);
    WIRED(CountingAmount, betValue);
    /// Slides on to the pot.
    WIRED(Object, betPlayersChip);
    /// Flies from the stack onto a pile that is there already.
    WIRED(Object, tempChipIcon);
    Vec2 betDefaultPos{0, 0};
    Vec2 betChipIconDefaultPos{0, 0};
    Vec2 betMainPos{0, 0};
    Vec2 betPlayersChipPos{0, 0};

    int64_t Bet() const { return betValue->Value(); }
    void Clear();
    void RaiseTo(int64_t bet);
    void MoveToPot(Vec2 pot);

private:
    void RestChips();
    void TransferBetMain(int64_t bet);
    void TransferBetChip(int64_t bet);
};

} // namespace Quorvel::Casino::Poker
