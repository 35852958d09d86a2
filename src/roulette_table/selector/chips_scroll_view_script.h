#pragma once

#include "roulette/chip_selector.h"

namespace Quorvel {
class ScrollView;
} // namespace Quorvel
namespace Quorvel::Casino {
namespace RouletteTable {
class ChipRow;
class TableSounds;
struct ChipChoice;
} // namespace RouletteTable
} // namespace Quorvel::Casino

namespace Quorvel::Casino::RouletteTable {

/// The chip selector. The chip that rests in the middle of its row is the roulette record's `selectedChipId`.
class ChipsScrollViewScript : public Roulette::ChipSelector {
public:
    WIRED(ChipRow, row);
    WIRED(TableSounds, sounds);
    WIRED(ScrollView, scrollView);
    /// The first chip is chosen once this rests at x = 0.
    WIRED(Object, layout);
    WIRED(Object, btnArrowLeftIcon);
    WIRED(Object, btnArrowRightIcon);

    /// Greys the chips that the balance no longer covers and moves the row to the selection.
    void UpdateChipsInList() override;
    void SelectChipInList(int id);
    void SetSelectedChipAfterStrategy() override;
    void DisableScrolling() override;
    void CheckChipsListScrollable();
    /// Lifts every lock, for a restart.
    void StopAll() override;

    void PressedArrowLeft();
    void PressedArrowRight();
    /// A drag has ended: the row snaps to the nearest chip that can be chosen.
    void SetReleased();

    void ChipsScrollViewPlacedChipAllIn();
    void ChipInListPunchScale();
    void HideChipBehindAllInChip();
    void ShowChipBehindAllInChip();

private:
    void Start() override;
    void Update() override;

    ChipChoice Choice() const;
    bool TakesInput() const;
    void Select(int id);
    void MoveTo(int id);
    void ChooseFirstChip();
    void SetBtnsArrowIcon();

    int m_followedChipId = 1;
    int m_hiddenChipId = -1;
    double m_inputLockedUntil = 0;
    bool m_enabledUpdate = false;
    bool m_firstScroll = true;
};

} // namespace Quorvel::Casino::RouletteTable
