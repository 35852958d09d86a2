#pragma once

#include "blackjack/table/pieces/chip.h"
#include "engine/base/math.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Quorvel::Casino::Blackjack {

class PlayerBlackjack;

/// The chips of one bet, stacked in a column for each value. The chips only show the bet: what it is, the table
/// keeps (the record's while bets are taken, the round's from the deal on), and it moves no money.
class BetFieldBlackjack : public Component {
public:
    WIRED(PlayerBlackjack, player);
    enum class Kind { Left, Right, Insurance };
    Kind kind = Kind::Left;

    /// The bet that the field shows, as the table keeps it.
    std::int64_t Bet() const;
    const std::vector<Ref<ChipBlackjack>>& Chips() const { return m_chips; }

    /// Makes the chips for an amount at a rack and lays them on the field.
    Routine PlaceFromRack(const Object& rack, std::int64_t value, bool animate, bool allIn);
    /// Lays a chip that is already on the table (a bar's copy). One that flies in from an object (`from`) flies from
    /// where that object stands as it goes, so that a change of the screen's shape keeps it on its way from there.
    void AddChip(ChipBlackjack& chip, bool animate, bool playSound, const Object* from = nullptr);
    /// While bets are taken: takes one chip off, and its value back from the bet into the seat's money.
    void RemoveChip(ChipBlackjack& chip, bool playSound);
    void RemoveLastChip();
    /// A tap on one of the field's chips.
    void PressedChip(ChipBlackjack& chip);
    /// Takes every chip back into the seat's money.
    void RemoveAllChips();
    /// Flies every chip to a rack, column by column.
    Routine HandOver(const Object& rack, float rate);

private:
    void Update() override;
    Object& ColumnFor(const ChipBlackjack& chip, bool animate);
    std::optional<Vec2> FreeColumnSpace(float side) const;

    std::vector<Ref<ChipBlackjack>> m_chips;
};

} // namespace Quorvel::Casino::Blackjack
