/*
 * Builds the panel on which a chip is picked from a grid, and ties the pointer events of each chip
 * to ChipsListScript by chip id. The script sits on the root, which stays active; only the panel
 * under it starts switched off.
 */
#include "roulette_table/scene/chips_list.h"

#include "core/defs/chips.h"
#include "engine/ui/control.h"
#include "kit/chips.h"

namespace Quorvel::Casino::RouletteTable {

ChipsListScript& BuildChipsList(Object& parent) {
    constexpr int COLUMNS = 6;
    constexpr float PITCH = 168, CHIP_SIZE = 156;

    Object& root = AddGroup(parent, "ChipsList", {0, 0});
    auto& list = root.Add<ChipsListScript>();
    Object& panel = AddPanel(root, "Panel", {0, 0}, {1110, 640}).Owner().SetActive(false);
    list.objChipsTable = panel;
    AddRibbon(panel, "Title", Tr("table_choose_chip"), {0, 312}, 620);
    Object& lights = AddGroup(panel, "Lights", {0, 0});

    for (int id = 0; id < Chips::TOTAL_CHIPS_VALUES; ++id) {
        // Six chips to a line, with the lines running downwards. Id 7 is in column 1 of the second
        // line, at (168 − 420, −168 + 146) = (−252, −22).
        const Vec2 at = Vec2(id % COLUMNS, -(id / COLUMNS)) * PITCH + Vec2{-2.5f * PITCH, PITCH - 22};
        // The three lists grow together, one entry per id, so the same id finds a chip and both
        // its lights.
        list.objChipsLight2.push_back(AddGlow(lights, "Selected", at, Vec2(2 * CHIP_SIZE)).Owner());
        list.objChipsLight.push_back(AddGlow(lights, "Touched", at, Vec2(2 * CHIP_SIZE), Palette::IVORY).Owner());
        Image& chip = AddChip(panel, ChipName(id), id, CHIP_SIZE, at);
        list.objChips.push_back(chip);

        auto& trigger = chip.Owner().Add<EventTrigger>();
        trigger.onEnter.Connect(list, [&list, id] { list.HighlightChipInList(id); });
        trigger.onExit.Connect(list, [&list, id] { list.StopHighlightChipInList(id); });
        trigger.onClick.Connect(list, [&list, id] { list.SelectChipInList(id); });
    }
    return list;
}

} // namespace Quorvel::Casino::RouletteTable
