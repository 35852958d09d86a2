/*
 * Decides from the balance, and from whether bets lie on the table, which chip can be picked and
 * where the selector goes next. LastActiveChip tries the ids from the top down with IsAffordable,
 * and the other answers build on its result. That result is −1 when even the first chip costs too
 * much, so First, AfterStrategy and LeftOf each turn it into a real id.
 */
#include "roulette_table/rules/chip_choice.h"

#include "core/defs/chips.h"

#include <algorithm>

namespace Quorvel::Casino::RouletteTable {

using namespace Chips;

bool ChipChoice::IsAffordable(int id) const {
    if (id == CHIP_ALLIN_ID) return balance > 0 && !betsOnTable;
    return id >= 0 && id < CHIP_ALLIN_ID && CHIP_VALUE[id] <= balance;
}

int ChipChoice::LastActiveChip() const {
    for (int id = CHIP_100M_ID; id >= CHIP_FIRST_ID; --id)
        if (IsAffordable(id)) return id;
    return -1;
}

int ChipChoice::First(bool tutorial) const {
    if (tutorial) return std::clamp(LastActiveChip(), CHIP_FIRST_ID, CHIP_TUTORIAL_ID + CHIP_TUTORIAL_SHIFT_ID);
    const int id = LastActiveChip() - LAST_ACTIVE_CHIP_INITIAL_SHIFT;
    if (id >= CHIP_FIRST_ID) return id;
    return balance > 0 ? CHIP_ALLIN_ID : CHIP_FIRST_ID;
}

int ChipChoice::AfterStrategy() const {
    return std::max(LastActiveChip() - LAST_ACTIVE_CHIP_INITIAL_SHIFT, CHIP_FIRST_ID);
}

int ChipChoice::LeftOf(int selected) const {
    return std::max(selected == CHIP_ALLIN_ID ? LastActiveChip() : selected - 1, CHIP_FIRST_ID);
}

int ChipChoice::RightOf(int selected) const {
    if (selected < LastActiveChip()) return selected + 1;
    return selected == LastActiveChip() && !betsOnTable ? CHIP_ALLIN_ID : selected;
}

int ChipChoice::SnapTarget(int nearest, int selected) const {
    const int last = IsAffordable(CHIP_FIRST_ID) ? LastActiveChip() : selected;
    // If the largest affordable chip is 5, letting go at 4 stays at 4. Letting go at 7 leads to
    // the all-in chip, but back to 5 when the all-in chip was selected or bets lie.
    if (nearest <= last) return nearest;
    // Among the grey chips the row slides on in the direction in which it was dragged.
    const bool leavingAllIn = selected == CHIP_ALLIN_ID && nearest != CHIP_ALLIN_ID;
    return leavingAllIn || betsOnTable ? last : CHIP_ALLIN_ID;
}

} // namespace Quorvel::Casino::RouletteTable
