#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "roulette_table/rules/chip_choice.h"

namespace Quorvel {
class Image;
} // namespace Quorvel

namespace Quorvel::Casino::RouletteTable {

/// A pop-up that offers every chip at once.
class ChipsListScript : public Component {
public:
    /// The French layout's bets take up to ten chips each, so a tenth of the balance must cover a chip.
    enum class Layout { Classic, French };

    WIRED(Object, objChipsTable);
    /// By chip id: the chips, their lights under the finger, and their lights when selected.
    std::vector<Ref<Image>> objChips;
    std::vector<Ref<Object>> objChipsLight, objChipsLight2;
    /// Raised once a chip is chosen, for the table to repaint its pale chip.
    Signal<> onChipSelected;

    void OpenChipsList(Layout layout = Layout::Classic);
    void CloseChipsList();
    void SelectChipInList(int id);
    void HighlightChipInList(int id);
    void StopHighlightChipInList(int id);

private:
    void Start() override;
    /// Opens the closed panel a little and shuts it, out of sight, so that the first real opening has nothing to set
    /// up.
    Routine TestDialog();
    bool Accepts(int id) const;
    void SetActiveChips(Layout layout);
    void Light(int id, bool on);

    ChipChoice m_choice;
    double m_lockedUntil = 0;
};

} // namespace Quorvel::Casino::RouletteTable
