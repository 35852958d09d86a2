#pragma once

#include "poker/seats/seat/counting_amount.h"
#include "poker/table/rules/pots.h"
#include "poker/table/table_part.h"

namespace Quorvel::Casino::Poker {

/// The pot: its amount, and a pile of chips for each seat that has paid into it.
class PotScript : public TablePart {
public:
    static constexpr int PILE_HEIGHT = 4;

    WIRED(Object, potContent);
    WIRED(CountingAmount, potValue);
    /// By pile, from the bottom up.
    BySeat<std::array<Ref<Object>, PILE_HEIGHT>> potChips;

    /// Shows the pot as the record has it.
    void InitPot();
    /// The record holds these bets in the pot already.
    Routine SendBetsToPotCoroutine(BySeat<std::int64_t> bets);
    /// The record holds the payment already. The winners' stacks grow when the chips arrive.
    Routine MovePotToPlayersCoroutine(Payout payout);

private:
    Object* TopChip(int seat) const;
    void InitPotChipsPositions();
    void UpdatePot() { potValue->CountTo(GetTotalPot(Record())); }
    void ShowPot(float duration);
    void HidePot();
    void MovePotChipToPlayer(Object& chip, int seat);
};

} // namespace Quorvel::Casino::Poker
