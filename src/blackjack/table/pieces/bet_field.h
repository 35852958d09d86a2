#pragma once

#include "blackjack/table/pieces/chip.h"
#include "engine/base/math.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Quorvel::Casino::Blackjack {

class PlayerBlackjack;

/// The chips of one bet, stacked in a column for each value.
class BetFieldBlackjack : public Component {
public:
    WIRED(PlayerBlackjack, player);
    enum class Kind { Left, Right, Insurance };
    Kind kind = Kind::Left;

    std::int64_t Bet() const { return m_bet; }
    /// While bets are taken, the record keeps the left and right bets.
    void SetBet(std::int64_t bet);
    const std::vector<Ref<ChipBlackjack>>& Chips() const { return m_chips; }

    /// Makes the chips for an amount at a rack's world point and lays them on the field.
    Routine PlaceFromRack(Vec2 rack, std::int64_t value, bool updateMoney, bool animate, bool allIn);
    /// Lays a chip that is already on the table (a bar's copy).
    void AddChip(ChipBlackjack& chip, bool animate, bool updateMoney, bool playSound);
    /// Takes one chip back into the seat's money.
    void RemoveChip(ChipBlackjack& chip, bool playSound);
    void RemoveLastChip();
    /// A tap on one of the field's chips.
    void PressedChip(ChipBlackjack& chip);
    /// Takes every chip back into the seat's money.
    void RemoveAllChips();
    /// Flies every chip to a world point, column by column, and adds up what arrived into `handedOver`.
    Routine HandOver(Vec2 target, float rate);
    std::int64_t handedOver = 0;

private:
    void Update() override;
    Object& ColumnFor(const ChipBlackjack& chip, bool animate);
    std::optional<Vec2> FreeColumnSpace(float side) const;
    void Refund(std::int64_t value);

    std::vector<Ref<ChipBlackjack>> m_chips;
    std::int64_t m_bet = 0;
};

} // namespace Quorvel::Casino::Blackjack
