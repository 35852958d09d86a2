#pragma once

#include "engine/scene/component.h"

namespace Quorvel::Casino::RouletteTable {

/// The sounds of the chips. Those that come in bursts are thinned out: a repeat that comes too soon is dropped.
class TableSounds : public Component {
public:
    void PlaySoundPlaceChip(bool onOtherChips, int chipValueId);
    void PlaySoundChipOnChip();
    void PlaySoundChipAllIn();
    void PlaySoundMoreChips();
    /// A pile that the table has just restacked; silent for a second after an undo, which restacks piles itself.
    void PlaySoundPileChanged(bool allIn);
    void MuteChangedPiles();
    void PlaySoundUndoClear(bool moreChips);
    void PlaySoundChipToPiggyBank();
    void PlaySoundWin();
    void PlaySoundClick();

private:
    double m_nextChipOnTable = 0;
    double m_nextChipOnChip = 0;
    double m_nextChipToPiggyBank = 0;
    double m_nextMoreChips = 0;
    double m_changedPilesMutedUntil = 0;
};

} // namespace Quorvel::Casino::RouletteTable
